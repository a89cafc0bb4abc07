// Checking a module's exported records, choosing its gauge by name and finding its pictures.
#include "module_records.h"

#include "bench.h"
#include "module_loader.h"
#include "text_words.h"

#include <cstring>
#include <filesystem>

namespace bench {

namespace {

// A module lists at most this many gauge headers; a list without its null end stops here.
constexpr int MaxModuleGauges = 64;

bool CheckHeader(const GaugeHeader* header, std::string& error) {
    if (header == nullptr || header->Version != GaugeHeaderVersion) {
        error = "Linkage names no gauge header of version 0x262";
        return false;
    }
    ElementRecord** elements = header->Elements;
    if (elements == nullptr || elements[0] == nullptr) {
        error = "gauge header lists no root element";
        return false;
    }
    return true;
}

} // namespace

bool CheckLinkage(const LinkageRecord* linkage, std::string& error) {
    if (linkage == nullptr) {
        error = "no Linkage record";
        return false;
    }
    if (linkage->Version != LinkageVersion) {
        error = "Linkage has version " + std::to_string(linkage->Version) + ", expected 19 (0x13)";
        return false;
    }
    return CheckHeader(linkage->Gauges[0], error);
}

std::string HeaderName(const GaugeHeader* header) {
    return header->Name != nullptr ? std::string(header->Name, strnlen(header->Name, 256))
                                   : std::string();
}

// A module file's name without folder and extension: "VELDRA" for ".../gauges/VELDRA.gau".
std::string GaugeNameOf(const std::string& path) {
    return std::filesystem::path(path).stem().string();
}

GaugeHeader* ChooseGauge(const LinkageRecord* linkage, const std::string& name,
                         std::string& error) {
    // The list runs on past the record's declared pair in a module of several gauges.
    GaugeHeader* const* headers = linkage->Gauges;
    if (name.empty())
        return CheckHeader(headers[0], error) ? headers[0] : nullptr;
    std::string names;
    for (int i = 0; i < MaxModuleGauges && headers[i] != nullptr; ++i) {
        if (headers[i]->Version != GaugeHeaderVersion)
            break;
        const std::string own = HeaderName(headers[i]);
        if (SameWordAnyCase(own, name))
            return CheckHeader(headers[i], error) ? headers[i] : nullptr;
        names += (names.empty() ? "" : ", ") + own;
    }
    error = "no gauge named '" + name + "' (it holds " + (names.empty() ? "none" : names) + ")";
    return nullptr;
}

PictureLookup TablePictures(const ResourceEntry* table) {
    return [table](int32_t number, std::vector<uint8_t>& bytes) {
        return FindTablePicture(table, number, bytes);
    };
}

bool FindTablePicture(const ResourceEntry* table, int32_t number, std::vector<uint8_t>& bmpFile) {
    constexpr int MaxEntries = 65536;
    constexpr uint32_t MaxSize = 256u << 20;
    if (table == nullptr)
        return false;
    for (int i = 0; i < MaxEntries && table[i].Bytes != nullptr; ++i) {
        if (table[i].Number != number)
            continue;
        if (table[i].Size > MaxSize)
            return false;
        bmpFile.assign(table[i].Bytes, table[i].Bytes + table[i].Size);
        return true;
    }
    return false;
}

} // namespace bench
