// The unit driven through the bench: click sequences on the real mouse areas, by position,
// with the state, entry, lamps and clicks they must leave; renders of the whole unit; and a
// shared memory that another process fills with random bytes between clicks and ticks.
#include "byte_order.h"
#include "module_fixture.h"

#include "bench.h"
#include "display_callbacks.h"
#include "host_calls.h"
#include "host_variables.h"
#include "ins_fields.h"
#include "panel_tables.h"
#include "png_file.h"
#include "unit_layout.h"
#include "veldra_pictures.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <sstream>

namespace {

// Click positions: the centre of each control's mouse area, in background pixels. A
// hemisphere letter presses the key that carries it.
std::map<std::string, std::pair<int, int>> ControlCentresOfTheLayout() {
    std::map<std::string, std::pair<int, int>> centres;
    for (const unit::NamedControl& control : unit::Controls)
        centres[control.Name] = {control.Area.X + control.Area.Width / 2,
                                 control.Area.Y + control.Area.Height / 2};
    for (const auto& [letter, key] : {std::pair{"N", "2"}, {"S", "8"}, {"W", "4"}, {"E", "6"}})
        centres[letter] = centres.at(key);
    return centres;
}

const std::map<std::string, std::pair<int, int>> ControlCentres = ControlCentresOfTheLayout();

// VELDRA.controls names the controls as the unit's captions do; the sequences below use the
// layout's short names.
std::string ControlsFileName(const std::string& shortName) {
    static const std::map<std::string, std::string> names = {
        {"UP", "WPT+"},   {"DN", "WPT-"},    {"DSL", "DATA-"}, {"DSR", "DATA+"}, {"MSL", "MODE+"},
        {"MSR", "MODE-"}, {"INS", "INSERT"}, {"TK", "TKCHG"},  {"CLR", "CLEAR"},
    };
    const auto found = names.find(shortName);
    return found != names.end() ? found->second : shortName;
}

std::shared_ptr<const bench::ControlSet> VeldraControls() {
    std::shared_ptr<const bench::ControlSet> controls;
    std::string error;
    EXPECT_TRUE(bench::LoadControlsFile(VELDRA_CONTROLS_FILE, controls, error)) << error;
    return controls;
}

LinkageRecord TestLinkage = {
    LinkageVersion, nullptr, nullptr, 0, 0, 0, {&VeldraGaugeHeader, nullptr}};

class VeldraBenchTest : public ModuleTest {
  protected:
    VeldraBenchTest() {
        std::filesystem::create_directories("Sound");
        WriteClickFile("Sound/TORV_Click1.wav");
        std::string error;
        EXPECT_TRUE(Bench.AddGauge(&TestLinkage, &ImportTable, VeldraPictures(), 0, 0, 0, error))
            << error;
        EXPECT_TRUE(Bench.SetControls(1, VeldraControls(), error)) << error;
    }
    ~VeldraBenchTest() override {
        Bench.Shutdown();
        std::filesystem::remove_all("Sound");
    }

    // Runs a sequence of control names separated by spaces through the controls file; returns
    // the clicks heard.
    int Press(const std::string& sequence) {
        const size_t before = Clicks();
        std::istringstream words(sequence);
        for (std::string word; words >> word;)
            EXPECT_TRUE(Bench.Press(1, ControlsFileName(word))) << word;
        return static_cast<int>(Clicks() - before);
    }

    // The same sequence clicked at the centres of the layout's mouse areas.
    int ClickCentres(const std::string& sequence) {
        const size_t before = Clicks();
        std::istringstream words(sequence);
        for (std::string word; words >> word;) {
            const auto found = ControlCentres.find(word);
            EXPECT_NE(found, ControlCentres.end()) << word;
            if (found != ControlCentres.end()) {
                EXPECT_TRUE(Bench.ClickGauge(1, found->second.first, found->second.second)) << word;
            }
        }
        return static_cast<int>(Clicks() - before);
    }

    size_t Clicks() const {
        size_t count = 0;
        for (const std::string& call : FakeAudio().Calls)
            count += call == "GetStatus";
        return count;
    }

    void Ticks(int count) {
        std::string error;
        EXPECT_TRUE(Bench.RunTicks(count, error)) << error;
    }

    static double Lamp(ElementCallback callback) {
        HostVariable unused{};
        return callback(&unused);
    }

    bench::Bench Bench;
};

struct SequenceCase {
    const char* Name;
    std::function<void(InsState&)> Arrange;
    const char* Sequence;
    int Clicks;
    std::function<void(const InsState&)> Check;
};

constexpr double Tolerance = 1e-12;

const SequenceCase SequenceCases[] = {
    {"N 45 12.3 INSERT on waypoint 3",
     [](InsState& s) {
         s.WptIndex = 3;
         s.WptLon[3] = 11.25;
         s.WptEast[3] = 1.0;
     },
     "N 4 5 1 2 3 INS", 8,
     [](const InsState& s) {
         EXPECT_NEAR(s.WptLat[3], 45.205, Tolerance);
         EXPECT_EQ(s.WptNorth[3], 1.0);
         EXPECT_NEAR(s.WptLon[3], 11.25, Tolerance);
         EXPECT_EQ(s.WptEast[3], 1.0);
         EXPECT_EQ(s.InsertActive, 0);
     }},
    {"E 011 15.0", [](InsState& s) { s.WptIndex = 2; }, "E 0 1 1 1 5 0 INS", 9,
     [](const InsState& s) {
         EXPECT_NEAR(s.WptLon[2], 11.25, Tolerance);
         EXPECT_EQ(s.WptEast[2], 1.0);
     }},
    {"11 00.0 is exactly 11", [](InsState& s) { s.WptIndex = 5; }, "N 1 1 0 0 0 INS", 8,
     [](const InsState& s) { EXPECT_EQ(s.WptLat[5], 11.0); }},
    {"the sixth latitude digit is ignored", [](InsState& s) { s.WptIndex = 1; }, "N 4 5 1 2 3 9", 8,
     [](const InsState& s) {
         EXPECT_EQ(Entry.EntryLat, 45.123);
         EXPECT_EQ(s.InsertActive, 1);
     }},
    {"90 00.0 is stored", [](InsState& s) { s.WptIndex = 1; }, "N 9 0 0 0 0 INS", 8,
     [](const InsState& s) {
         EXPECT_EQ(s.WptLat[1], 90.0);
         EXPECT_EQ(s.InsertActive, 0);
     }},
    {"90 00.1 is refused", [](InsState& s) { s.WptIndex = 1; }, "N 9 0 0 0 1 INS", 8,
     [](const InsState& s) {
         EXPECT_EQ(s.WptLat[1], 0.0);
         EXPECT_EQ(s.InsertActive, 1);
     }},
    {"180 00.0 is stored", [](InsState& s) { s.WptIndex = 1; }, "E 1 8 0 0 0 0 INS", 9,
     [](const InsState& s) { EXPECT_EQ(s.WptLon[1], 180.0); }},
    {"180 00.1 is refused", [](InsState& s) { s.WptIndex = 1; }, "E 1 8 0 0 0 1 INS", 9,
     [](const InsState& s) {
         EXPECT_EQ(s.WptLon[1], 0.0);
         EXPECT_EQ(s.InsertActive, 1);
     }},
    {"45 99.9 is 46.665", [](InsState& s) { s.WptIndex = 4; }, "N 4 5 9 9 9 INS", 8,
     [](const InsState& s) { EXPECT_NEAR(s.WptLat[4], 46.665, Tolerance); }},
    {"a blank entry from Idle", [](InsState& s) { s.WptIndex = 6; }, "INS 1 2 3 INS", 5,
     [](const InsState& s) {
         EXPECT_NEAR(s.WptLat[6], 0.205, Tolerance);
         EXPECT_EQ(s.WptNorth[6], 0.0);
         EXPECT_EQ(s.WptLon[6], 0.0);
         EXPECT_EQ(s.WptEast[6], 0.0);
     }},
    {"TK CHG 3 7", [](InsState&) {}, "TK 3 7 INS", 4,
     [](const InsState& s) {
         EXPECT_EQ(s.FromWpt, 3);
         EXPECT_EQ(s.ToWpt, 7);
         EXPECT_EQ(s.TrackChangeActive, 0);
         EXPECT_EQ(s.InsertActive, 0);
     }},
    {"TK CHG 5 keeps TO", [](InsState& s) { s.ToWpt = 4; }, "TK 5 INS", 3,
     [](const InsState& s) {
         EXPECT_EQ(s.FromWpt, 5);
         EXPECT_EQ(s.ToWpt, 4);
     }},
    {"TK CHG ignores a third digit", [](InsState&) {}, "TK 1 2 3", 4,
     [](const InsState& s) {
         EXPECT_EQ(Entry.EntryFrom, 1);
         EXPECT_EQ(Entry.EntryTo, 2);
         EXPECT_EQ(s.TrackChangeActive, 1);
     }},
    {"TK CHG INSERT changes nothing",
     [](InsState& s) {
         s.FromWpt = 2;
         s.ToWpt = 8;
     },
     "TK INS", 2,
     [](const InsState& s) {
         EXPECT_EQ(s.FromWpt, 2);
         EXPECT_EQ(s.ToWpt, 8);
     }},
    {"TK CHG twice goes over to a position entry", [](InsState&) {}, "TK 3 7 TK", 4,
     [](const InsState& s) {
         EXPECT_EQ(s.TrackChangeActive, 0);
         EXPECT_EQ(s.InsertActive, 1);
         EXPECT_EQ(s.FromWpt, 0);
         EXPECT_EQ(Entry.EntryDigitPos, 3);
     }},
    {"wheel down from a fresh 0", [](InsState&) {}, "DN", 1,
     [](const InsState& s) { EXPECT_EQ(s.WptIndex, 9); }},
    {"wheel up from a fresh 0", [](InsState&) {}, "UP", 1,
     [](const InsState& s) { EXPECT_EQ(s.WptIndex, 1); }},
    {"wheel wraps 9 to 1 and 1 to 9", [](InsState& s) { s.WptIndex = 9; }, "UP DN DN", 3,
     [](const InsState& s) { EXPECT_EQ(s.WptIndex, 8); }},
    {"data selector wraps both ways", [](InsState&) {}, "DSL", 1,
     [](const InsState& s) { EXPECT_EQ(s.DataSelector, 7); }},
    {"data selector 7 right is 0", [](InsState& s) { s.DataSelector = 7; }, "DSR", 1,
     [](const InsState& s) { EXPECT_EQ(s.DataSelector, 0); }},
    {"mode selector 2 left is 0", [](InsState& s) { s.ModeSelector = 2; }, "MSL", 1,
     [](const InsState& s) { EXPECT_EQ(s.ModeSelector, 0); }},
    {"mode selector 0 right is 2", [](InsState&) {}, "MSR", 1,
     [](const InsState& s) { EXPECT_EQ(s.ModeSelector, 2); }},
    {"HOLD twice is off again", [](InsState&) {}, "HOLD HOLD", 2,
     [](const InsState& s) { EXPECT_EQ(s.HoldActive, 0); }},
    {"WARN only clicks", [](InsState&) {}, "WARN", 1,
     [](const InsState& s) {
         const InsState fresh{};
         EXPECT_EQ(BytesOf(s), BytesOf(fresh));
     }},
    {"plain keys from Idle click once each", [](InsState&) {}, "0 1 3 5 7 9", 6,
     [](const InsState& s) { EXPECT_EQ(s.InsertActive, 0); }},
    {"a hemisphere key from Idle clicks twice", [](InsState&) {}, "S", 2,
     [](const InsState& s) { EXPECT_EQ(s.InsertActive, 1); }},
    {"CLEAR leaves every waypoint and leg", [](InsState& s) { s.WptIndex = 2; }, "N 1 2 CLR", 5,
     [](const InsState& s) {
         EXPECT_EQ(s.InsertActive, 0);
         EXPECT_EQ(s.WptLat[2], 0.0);
     }},
    {"a WptIndex outside 0-9 stores into waypoint 0", [](InsState& s) { s.WptIndex = 1000; },
     "N 1 2 INS", 5,
     [](const InsState& s) {
         EXPECT_NEAR(s.WptLat[0], 0.02, Tolerance);
         EXPECT_EQ(s.WptIndex, 1000);
     }},
    {"the wheel steps from a WptIndex outside 0-9 by its own arithmetic",
     [](InsState& s) { s.WptIndex = -5; }, "UP", 1,
     [](const InsState& s) { EXPECT_EQ(s.WptIndex, -4); }},
};

TEST_F(VeldraBenchTest, ClickSequencesThroughTheMouseAreas) {
    Ticks(1);
    ASSERT_NE(ClickSoundHandle, 0);
    for (const SequenceCase& c : SequenceCases) {
        SCOPED_TRACE(c.Name);
        // Once pressed by name through VELDRA.controls, once clicked at the layout's centres:
        // the same state either way.
        InsState states[2];
        CduEntry entries[2];
        for (int way = 0; way < 2; ++way) {
            SCOPED_TRACE(way == 0 ? "pressed by name" : "clicked at the area centres");
            *SharedIns = InsState{};
            Entry = CduEntry{};
            c.Arrange(*SharedIns);
            EXPECT_EQ(way == 0 ? Press(c.Sequence) : ClickCentres(c.Sequence), c.Clicks);
            c.Check(*SharedIns);
            states[way] = *SharedIns;
            entries[way] = Entry;
            // The lamps follow the state at the next update.
            Ticks(1);
            EXPECT_EQ(Lamp(InsertButtonCallback), SharedIns->InsertActive);
            EXPECT_EQ(Lamp(TrackChangeButtonCallback), SharedIns->TrackChangeActive);
            EXPECT_EQ(Lamp(HoldButtonCallback), SharedIns->HoldActive);
            Press("CLR");
        }
        EXPECT_EQ(BytesOf(states[0]), BytesOf(states[1]));
        EXPECT_EQ(BytesOf(entries[0]), BytesOf(entries[1]));
    }
}

// Every control of VELDRA.controls has its point inside the layout's area of that control, and
// a click there reaches that area first; every area of the layout has a control.
TEST_F(VeldraBenchTest, ControlsFilePointsLieInTheirAreas) {
    const bench::ControlSet* controls = Bench.Controls(1);
    ASSERT_NE(controls, nullptr);
    for (const unit::NamedControl& layout : unit::Controls) {
        const bench::Control* control = controls->Find(ControlsFileName(layout.Name));
        ASSERT_NE(control, nullptr) << layout.Name << " has no line in VELDRA.controls";
        const unit::Box area = layout.Area;
        EXPECT_TRUE(control->X >= area.X && control->X < area.X + area.Width &&
                    control->Y >= area.Y && control->Y < area.Y + area.Height)
            << control->Name;
        const bench::Bench::AreaHit hit = Bench.HitGauge(1, control->X, control->Y);
        ASSERT_GE(hit.Area, 0) << control->Name;
        EXPECT_EQ(VeldraMouseAreas[hit.Area].X, area.X) << control->Name;
        EXPECT_EQ(VeldraMouseAreas[hit.Area].Y, area.Y) << control->Name;
        EXPECT_EQ(hit.Cursor, 5) << control->Name; // the hand
    }
    // The hemisphere letters press the keys that carry them.
    for (const auto& [letter, key] : {std::pair{"N", "2"}, {"S", "8"}, {"W", "4"}, {"E", "6"}}) {
        ASSERT_NE(controls->Find(letter), nullptr) << letter;
        EXPECT_EQ(Bench.HitGauge(1, controls->Find(letter)->X, controls->Find(letter)->Y).Area,
                  Bench.HitGauge(1, controls->Find(key)->X, controls->Find(key)->Y).Area)
            << letter;
    }
    EXPECT_EQ(controls->Controls.size(), std::size(unit::Controls) + 4);
}

TEST_F(VeldraBenchTest, ClicksOutsideEveryControlCallNoHandler) {
    for (auto [x, y] : {std::pair{100, 30}, {230, 95}, {390, 150}, {5, 5}})
        EXPECT_FALSE(Bench.ClickGauge(1, x, y)) << x << "," << y;
    EXPECT_EQ(Clicks(), 0u);
}

// Both shared records as they stand at one moment.
struct SharedRecords {
    InsState Ins;
    InsTransfer Transfer;

    static SharedRecords Now() {
        SharedRecords records{};
        std::memcpy(&records.Ins, SharedIns, sizeof(InsState));
        std::memcpy(&records.Transfer, SharedTransfer, sizeof(InsTransfer));
        return records;
    }
};

// Where a field lies in SharedRecords.
size_t FieldOffset(const FieldRef& field) {
    return (field.InTransfer ? offsetof(SharedRecords, Transfer) : offsetof(SharedRecords, Ins)) +
           field.Offset;
}

size_t FieldSize(const FieldRef& field) {
    return field.Type == FieldType::Int32 ? sizeof(int32_t) : sizeof(double);
}

// The fields whose bytes differ, and "spare bytes" when a byte outside every field does.
std::set<std::string> ChangedFields(const SharedRecords& before, const SharedRecords& after) {
    std::set<std::string> changed;
    SharedRecords fieldsTakenOver = before;
    auto* taken = reinterpret_cast<unsigned char*>(&fieldsTakenOver);
    const auto* was = reinterpret_cast<const unsigned char*>(&before);
    const auto* is = reinterpret_cast<const unsigned char*>(&after);
    for (const FieldRef& field : AllFields()) {
        const size_t at = FieldOffset(field);
        if (std::memcmp(was + at, is + at, FieldSize(field)) == 0)
            continue;
        changed.insert(field.Name);
        std::memcpy(taken + at, is + at, FieldSize(field));
    }
    if (std::memcmp(taken, is, sizeof after) != 0)
        changed.insert("spare bytes");
    return changed;
}

std::set<std::string> WaypointFields(int first, int last) {
    std::set<std::string> names;
    for (int w = first; w <= last; ++w)
        for (const char* array : {"WptLat", "WptLon", "WptNorth", "WptEast"})
            names.insert(std::string(array) + "[" + std::to_string(w) + "]");
    return names;
}

// The shared fields that a click on each control may write; every other field stays as it was.
std::set<std::string> FieldsAClickMayChange(const std::string& control) {
    if (control == "UP" || control == "DN")
        return {"WptIndex"};
    if (control == "DSL" || control == "DSR")
        return {"DataSelector"};
    if (control == "MSL" || control == "MSR")
        return {"ModeSelector"};
    if (control == "HOLD")
        return {"HoldActive"};
    if (control == "WARN")
        return {};
    if (control == "TK" || control == "CLR")
        return {"InsertActive", "TrackChangeActive"};
    if (control == "INS") {
        std::set<std::string> fields = WaypointFields(0, WaypointCount - 1);
        fields.insert({"InsertActive", "TrackChangeActive", "FromWpt", "ToWpt"});
        return fields;
    }
    return {"InsertActive"}; // a digit or hemisphere key opens an entry; its digits stay inside
}

// Ticks write only waypoint 0, which each navigation cycle sets to the present position.
void ExpectOnlyWaypoint0FollowedThePresentPosition(const SharedRecords& before,
                                                   const SharedRecords& after) {
    const std::set<std::string> mayChange = WaypointFields(0, 0);
    for (const std::string& name : ChangedFields(before, after))
        EXPECT_TRUE(mayChange.count(name)) << name << " changed in a run of ticks";
    const auto sameBytes = [](double a, double b) {
        return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
    };
    const struct {
        double Was, Is, Present;
    } waypoint0[] = {
        {before.Ins.WptLat[0], after.Ins.WptLat[0], after.Ins.PresentLat},
        {before.Ins.WptLon[0], after.Ins.WptLon[0], after.Ins.PresentLon},
        {before.Ins.WptNorth[0], after.Ins.WptNorth[0], double(after.Ins.PresentNorth)},
        {before.Ins.WptEast[0], after.Ins.WptEast[0], double(after.Ins.PresentEast)},
    };
    for (const auto& field : waypoint0)
        EXPECT_TRUE(sameBytes(field.Is, field.Was) || sameBytes(field.Is, field.Present))
            << "waypoint 0 holds " << field.Is << ", neither " << field.Was << " nor "
            << field.Present;
}

// The unit's elements in the order the bench numbers them: depth first, a parent first.
void CollectElements(const ElementRecord* element, std::vector<const ElementRecord*>& order) {
    order.push_back(element);
    if (element->Children != nullptr)
        for (ElementRecord** child = element->Children; *child != nullptr; ++child)
            CollectElements(*child, order);
}

// The display digits are the unit's own numbers, whatever the records hold: each frame the
// bench drew (the trace's "moving ... y FRAME") is a whole frame of the digit strip. Returns how
// many digits were looked at.
int ExpectDisplayDigitsWithinTheirStrip(const std::vector<std::string>& trace) {
    std::vector<const ElementRecord*> elements;
    CollectElements(VeldraElementList[0], elements);
    int digits = 0;
    for (const std::string& line : trace) {
        std::istringstream words(line);
        std::string tick, gauge, element, kind, x, xValue, y, frameText;
        size_t number = 0;
        words >> tick >> tick >> gauge >> gauge >> element >> number >> kind >> x >> xValue >> y >>
            frameText;
        if (kind != "moving" || number >= elements.size() ||
            elements[number]->Picture != unit::LeftDigits[0].Strip)
            continue;
        char* end = nullptr;
        const double frame = std::strtod(frameText.c_str(), &end);
        EXPECT_TRUE(y == "y" && end != frameText.c_str() && *end == '\0') << line;
        const double last =
            reinterpret_cast<const MovingImage*>(elements[number])->AxisY.SecondLimit;
        EXPECT_TRUE(std::isfinite(frame) && frame == std::floor(frame) && frame >= 0 &&
                    frame <= last)
            << line;
        ++digits;
    }
    return digits;
}

// Random bytes in both shared blocks, as a misbehaving process would leave them, between
// random clicks and runs of ticks. After every round: nothing read or wrote outside the records
// (asan), a click changed no field its control does not write, ticks changed only waypoint 0
// (to the present position), and every display digit the last tick drew is a frame of its strip.
TEST_F(VeldraBenchTest, RandomSharedMemoryBetweenClicksAndTicks) {
    std::mt19937 random(1234);
    std::vector<std::string> controls;
    for (const auto& [name, centre] : ControlCentres)
        controls.push_back(name);
    auto* ins = reinterpret_cast<unsigned char*>(SharedIns);
    auto* transfer = reinterpret_cast<unsigned char*>(SharedTransfer);
    int digitsChecked = 0;
    for (int round = 0; round < 5000 && !HasFailure(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int bytes = static_cast<int>(random() % 24);
        for (int i = 0; i < bytes; ++i) {
            ins[random() % sizeof(InsState)] = static_cast<unsigned char>(random());
            transfer[random() % sizeof(InsTransfer)] = static_cast<unsigned char>(random());
        }
        const SharedRecords before = SharedRecords::Now();
        if (random() % 3 == 0) {
            const std::string& control = controls[random() % controls.size()];
            const auto& centre = ControlCentres.at(control);
            Bench.ClickGauge(1, centre.first, centre.second);
            const std::set<std::string> mayChange = FieldsAClickMayChange(control);
            for (const std::string& name : ChangedFields(before, SharedRecords::Now()))
                EXPECT_TRUE(mayChange.count(name)) << name << " changed by a click on " << control;
        } else {
            Ticks(static_cast<int>(random() % 18));
            Bench.EnableTrace(true);
            Ticks(1);
            Bench.EnableTrace(false);
            ExpectOnlyWaypoint0FollowedThePresentPosition(before, SharedRecords::Now());
            digitsChecked += ExpectDisplayDigitsWithinTheirStrip(Bench.TakeTrace());
        }
    }
    EXPECT_GT(digitsChecked, 0) << "the trace showed no display digit";
}

// Compares the frame with a committed render. A missing render is written and the test fails,
// so that a person looks at it before it is committed.
void ExpectFrameMatches(const bench::Frame& frame, const std::string& name) {
    const std::string path = std::string(VELDRA_RENDERS_DIR) + "/" + name + ".png";
    bench::Frame expected;
    if (!bench::ReadPng(path, expected)) {
        std::filesystem::create_directories(VELDRA_RENDERS_DIR);
        bench::WritePng(path, frame);
        ADD_FAILURE() << "no committed render " << path << ": wrote one, look at it";
        return;
    }
    ASSERT_EQ(frame.Width, expected.Width) << name;
    ASSERT_EQ(frame.Height, expected.Height) << name;
    int differing = 0;
    for (size_t i = 0; i < frame.Pixels.size(); ++i)
        differing += frame.Pixels[i] != expected.Pixels[i];
    EXPECT_EQ(differing, 0) << name << ": pixels differ from " << path;
}

TEST_F(VeldraBenchTest, RendersOfTheWholeUnit) {
    // Load state: the first tick (0) runs a cycle, so put the load values back and draw again.
    Ticks(1);
    Display = CduDisplayAtLoad;
    Ticks(1);
    ExpectFrameMatches(Bench.CurrentFrame(), "load-state");

    SharedIns->DataSelector = 3;
    SharedIns->PresentLat = 49.5;
    SharedIns->PresentNorth = 1;
    SharedIns->PresentLon = 11.25;
    SharedIns->PresentEast = 1;
    // Through tick 18, the next cycle, and one tick more: the letters come before the mode
    // knob in the tree, so they show a cycle's icons one update later.
    Ticks(18);
    ExpectFrameMatches(Bench.CurrentFrame(), "pos-display");

    SharedIns->WptIndex = 3;
    Press("N 4 5 1 2 3");
    Ticks(18);
    ExpectFrameMatches(Bench.CurrentFrame(), "open-entry");
}

} // namespace
