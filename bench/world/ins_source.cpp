// The bench as a navigation source: the shared INS records, opened once and kept open.
#include "ins_source.h"

#include "shared_block.h"

namespace bench {
namespace {

struct SharedRecords {
    InsState* Ins = nullptr;
    InsTransfer* Transfer = nullptr;
};

const char* InsName = InsStateBlockName;
const char* TransferName = InsTransferBlockName;

// Kept for the life of the process, as the gauge holds its blocks: the state lives on between
// gauge instances of one run.
SharedRecords& Records() {
    static SharedRecords records = [] {
        SharedRecords opened;
        opened.Ins =
            static_cast<InsState*>(MapSharedBlock(CreateSharedBlock(sizeof(InsState), InsName)));
        opened.Transfer = static_cast<InsTransfer*>(
            MapSharedBlock(CreateSharedBlock(sizeof(InsTransfer), TransferName)));
        return opened;
    }();
    return records;
}

} // namespace

void UseInsBlockNames(const char* insStateName, const char* insTransferName) {
    InsName = insStateName;
    TransferName = insTransferName;
}

bool SharedInsRecords(InsState*& ins, InsTransfer*& transfer) {
    SharedRecords& records = Records();
    ins = records.Ins;
    transfer = records.Transfer;
    return ins != nullptr && transfer != nullptr;
}

bool WriteInsField(const FieldRef& field, double value) {
    InsState* ins = nullptr;
    InsTransfer* transfer = nullptr;
    if (!SharedInsRecords(ins, transfer))
        return false;
    WriteField(field, value, *ins, *transfer);
    return true;
}

} // namespace bench
