// The bench as a navigation source: writes fields of VELDRA's shared INS records by name.
#pragma once

#include "ins_fields.h"

namespace bench {

// Opens "TORV_VELDRA" and "insxferx" on first use (zero-filled where no other process holds
// them) and writes the field; the process holds the blocks until it exits, as the gauge does.
// Returns false if the blocks cannot be opened.
bool WriteInsField(const FieldRef& field, double value);

// The same records, for the bench's flight: its INS computer reads and writes them directly.
bool SharedInsRecords(InsState*& ins, InsTransfer*& transfer);

// Tests that run the bench in their own process give the blocks names of their own; call before
// the first WriteInsField. The names must stay valid for the life of the process.
void UseInsBlockNames(const char* insStateName, const char* insTransferName);

} // namespace bench
