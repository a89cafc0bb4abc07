// insprobe: reads and writes VELDRA's shared records by field name from outside the simulator,
// as a navigation source would; also holds the blocks for a while or until Ctrl-C, so that what
// others write lives on between their runs.
#include "command_line.h"
#include "data_entry_unit.h"
#include "ins_fields.h"
#include "shared_block.h"

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <thread>

namespace {

constexpr double MaxHoldSeconds = 3600;

struct Records {
    InsState* Ins = nullptr;
    InsTransfer* Transfer = nullptr;
};

struct Assignment {
    const FieldRef* Field;
    double Value;
};

int Fail(std::string message) {
    for (char& c : message)
        if (c == '\n' || c == '\r')
            c = ' ';
    std::fprintf(stderr, "insprobe: %s\n", message.c_str());
    return 1;
}

bool OpenRecords(const std::string& insName, const std::string& transferName, Records& records) {
    records.Ins = static_cast<InsState*>(
        MapSharedBlock(CreateSharedBlock(sizeof(InsState), insName.c_str())));
    records.Transfer = static_cast<InsTransfer*>(
        MapSharedBlock(CreateSharedBlock(sizeof(InsTransfer), transferName.c_str())));
    return records.Ins != nullptr && records.Transfer != nullptr;
}

// Every name known, or the first unknown one in `error`.
bool ResolveFields(const std::vector<std::string>& names, std::vector<const FieldRef*>& fields,
                   std::string& error) {
    for (const std::string& name : names) {
        const FieldRef* field = FindField(name);
        if (field == nullptr) {
            error = "unknown field \"" + name + "\" (see insprobe list)";
            return false;
        }
        fields.push_back(field);
    }
    return true;
}

// A whole number that fits an int32 field; nothing is wrapped or rounded.
bool ParseWhole(const std::string& text, double& value) {
    errno = 0;
    char* end = nullptr;
    const long long number = std::strtoll(text.c_str(), &end, 10);
    if (end == text.c_str() || *end != '\0' || errno == ERANGE || number < INT32_MIN ||
        number > INT32_MAX)
        return false;
    value = static_cast<double>(number);
    return true;
}

// A number that a double holds as written: nan and inf are taken when spelt out, but not a value
// too large or too small to store.
bool ParseReal(const std::string& text, double& value) {
    errno = 0;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end != text.c_str() && *end == '\0' && errno != ERANGE;
}

bool ParseValue(const FieldRef& field, const std::string& text, double& value, std::string& error) {
    const bool blank = text.empty() || std::isspace(static_cast<unsigned char>(text[0]));
    if (field.Type == FieldType::Int32) {
        if (blank || !ParseWhole(text, value)) {
            error = field.Name + " takes a whole number from -2147483648 to 2147483647, not \"" +
                    text + "\"";
            return false;
        }
    } else if (blank || !ParseReal(text, value)) {
        error = field.Name + " takes a number that a double holds, not \"" + text + "\"";
        return false;
    }
    return true;
}

// The whole command, checked before anything is written.
bool ParseAssignments(const std::vector<std::string>& words, std::vector<Assignment>& assignments,
                      std::string& error) {
    if (words.size() % 2 != 0) {
        error = "set takes NAME VALUE pairs";
        return false;
    }
    for (size_t i = 0; i < words.size(); i += 2) {
        std::vector<const FieldRef*> field;
        double value = 0;
        if (!ResolveFields({words[i]}, field, error) ||
            !ParseValue(*field[0], words[i + 1], value, error))
            return false;
        assignments.push_back({field[0], value});
    }
    return true;
}

void PrintFields(const std::vector<const FieldRef*>& fields, const Records& records) {
    for (const FieldRef* field : fields)
        std::printf("%.17g\n", ReadField(*field, *records.Ins, *records.Transfer));
}

void PrintAll(const Records& records) {
    for (const FieldRef& field : AllFields())
        std::printf("%-18s %.17g\n", field.Name.c_str(),
                    ReadField(field, *records.Ins, *records.Transfer));
}

// Set by Ctrl-C (SIGINT) or SIGTERM; watch and hold end at their next look.
volatile std::sig_atomic_t StopRequested = 0;

extern "C" void OnStopSignal(int) {
    StopRequested = 1;
}

void EndOnStopSignals() {
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
}

// Returns at `until` or at a stop signal, whichever comes first.
void WaitUntil(std::chrono::steady_clock::time_point until) {
    while (!StopRequested && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

constexpr int ChangeMarkRedraws = 4; // a changed value stays marked for this many redraws

std::string FormatValue(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

// One redraw of watch: the navigation source's fields, then the crew's and the unit's, each
// value marked with '*' for a while after it changed.
void DrawWatch(const Records& records, std::map<std::string, std::string>& last,
               std::map<std::string, int>& marked, int redraw) {
    std::string screen = "\033[H\033[2J";
    screen += "insprobe watch: VELDRA's shared INS records, " + std::to_string(redraw) +
              " redraws; Ctrl-C ends\n";
    for (const bool source : {true, false}) {
        screen += source ? "\n-- navigation source --\n" : "\n-- crew and unit --\n";
        for (const FieldRef& field : AllFields()) {
            if (IsNavigationSourceField(field) != source)
                continue;
            const std::string value =
                FormatValue(ReadField(field, *records.Ins, *records.Transfer));
            const auto previous = last.find(field.Name);
            if (previous != last.end() && previous->second != value)
                marked[field.Name] = redraw + ChangeMarkRedraws;
            last[field.Name] = value;
            const bool changed = marked[field.Name] > redraw;
            char line[128];
            std::snprintf(line, sizeof line, "%c %-18s %s\n", changed ? '*' : ' ',
                          field.Name.c_str(), value.c_str());
            screen += line;
        }
    }
    std::fputs(screen.c_str(), stdout);
    std::fflush(stdout);
}

// Redraws every field `perSecond` times a second until Ctrl-C.
void Watch(const Records& records, double perSecond) {
    EndOnStopSignals();
    std::map<std::string, std::string> last;
    std::map<std::string, int> marked;
    const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / perSecond));
    for (int redraw = 0; !StopRequested; ++redraw) {
        DrawWatch(records, last, marked, redraw);
        WaitUntil(std::chrono::steady_clock::now() + period);
    }
    std::fputs("\n", stdout);
}

// Keeps the blocks open for `seconds`, or until Ctrl-C or SIGTERM when no duration is given.
void Hold(std::optional<double> seconds) {
    EndOnStopSignals();
    auto until = std::chrono::steady_clock::time_point::max();
    if (seconds)
        until = std::chrono::steady_clock::now() +
                std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                    std::chrono::duration<double>(*seconds));
    WaitUntil(until);
}

// What is keyed in the unit, as a plain text plan.
int SavePlan(const InsState& ins, const std::string& path) {
    size_t count = 0;
    std::string error;
    return SaveKeyedPlan(ins, path, count, error) ? 0 : Fail(error);
}

int Run(int argc, char** argv) {
    CLI::App app{"Reads and writes the fields of VELDRA's shared INS records by name. Bad input "
                 "changes nothing and ends with one line and exit code 1.",
                 "insprobe"};
    std::string insName = InsStateBlockName;
    std::string transferName = InsTransferBlockName;
    app.add_option("--ins-block", insName, "Name of the InsState block")->capture_default_str();
    app.add_option("--transfer-block", transferName, "Name of the InsTransfer block")
        ->capture_default_str();
    app.require_subcommand(1, 1);
    // A path or a negative number is a value in every build, not a Windows-style option.
    app.allow_windows_style_options(false);

    std::vector<std::string> getNames;
    auto* get = app.add_subcommand("get", "Print fields, one value a line");
    get->add_option("fields", getNames, "Field names, e.g. WptLat[3] DistanceToGo")->required();

    std::vector<std::string> setWords;
    auto* set = app.add_subcommand("set", "Write fields: NAME VALUE [NAME VALUE ...]; an int32 "
                                          "field takes a whole number that fits it. Put -- "
                                          "before the pairs if a value is -inf or -nan");
    set->add_option("pairs", setWords, "Field names and values")->required();

    app.add_subcommand("list", "Print every field with its value");

    double holdSeconds = 0;
    auto* hold = app.add_subcommand("hold", "Hold the blocks, so that they live on: for SECONDS, "
                                            "or until Ctrl-C when no duration is given");
    auto* holdFor = hold->add_option("seconds", holdSeconds, "How long, 0 to 3600");

    double perSecond = 4;
    auto* watch = app.add_subcommand("watch", "Redraw every field several times a second, "
                                              "changed values marked with *, until Ctrl-C");
    watch->add_option("--rate", perSecond, "Redraws a second, 1 to 50")
        ->check(CLI::Range(1.0, 50.0))
        ->capture_default_str();

    std::string planFile;
    auto* savePlan = app.add_subcommand("save-plan", "Write waypoints 1-9 as keyed to a text "
                                                     "plan that insnav --plan reads");
    savePlan->add_option("file", planFile, "The plan file to write")->required();

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == 0)
            return app.exit(e);
        return Fail(e.what());
    }

    std::string error;
    std::vector<const FieldRef*> getFields;
    std::vector<Assignment> assignments;
    if (*get && !ResolveFields(getNames, getFields, error))
        return Fail(error);
    if (*set && !ParseAssignments(setWords, assignments, error))
        return Fail(error);
    if (*holdFor && !(holdSeconds >= 0 && holdSeconds <= MaxHoldSeconds))
        return Fail("hold takes seconds from 0 to 3600");

    Records records;
    if (!OpenRecords(insName, transferName, records))
        return Fail("cannot open the shared blocks \"" + insName + "\" and \"" + transferName +
                    "\"");
    if (*get) {
        PrintFields(getFields, records);
    } else if (*set) {
        for (const Assignment& assignment : assignments)
            WriteField(*assignment.Field, assignment.Value, *records.Ins, *records.Transfer);
    } else if (*hold) {
        Hold(*holdFor ? std::optional(holdSeconds) : std::nullopt);
    } else if (*watch) {
        Watch(records, perSecond);
    } else if (*savePlan) {
        return SavePlan(*records.Ins, planFile);
    } else {
        PrintAll(records);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return RunProgram("insprobe", Run, argc, argv);
}
