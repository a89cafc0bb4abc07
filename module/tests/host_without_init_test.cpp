// A host that loads VELDRA.gau and runs query, install and initialize, but never the module's
// init, gets the whole unit: both named blocks shared with a second mapping, the click played,
// the twelve host variables bound in order.
#include "audio_output.h"
#include "click_wave.h"
#include "ins_state.h"
#include "module_loader.h"
#include "recording_host.h"
#include "shared_block.h"
#include "unit_layout.h"
#include "wave_file.h"
#include "whole_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

// Where the test's environment sends the module's audio: SDL's disk driver natively, an ALSA
// file under wine. Unset when the program runs outside CTest.
const char* AudioOutput() {
    return std::getenv("VELDRA_AUDIO_OUTPUT");
}

template <typename Record> Record* SharedView(const char* name) {
    return static_cast<Record*>(MapSharedBlock(CreateSharedBlock(sizeof(Record), name)));
}

// The element of `kind` whose top left corner is at (x, y), depth first from `element`.
ElementRecord* FindElement(ElementRecord* element, int32_t kind, int32_t x, int32_t y) {
    if (element->Kind == kind && element->X == x && element->Y == y)
        return element;
    for (ElementRecord** child = element->Children; child != nullptr && *child != nullptr;
         ++child) {
        if (ElementRecord* found = FindElement(*child, kind, x, y))
            return found;
    }
    return nullptr;
}

// The child area that covers `box` exactly, in a list that ends with an end area.
const MouseArea* FindArea(const MouseArea* areas, const unit::Box& box) {
    for (; areas->Type != MouseAreaEnd; ++areas) {
        if (areas->Type == MouseAreaChild && areas->X == box.X && areas->Y == box.Y &&
            areas->Width == box.Width && areas->Height == box.Height)
            return areas;
    }
    return nullptr;
}

class HostWithoutInit : public ::testing::Test {
  protected:
    // The module stays loaded for the program's life, as a host keeps it: every test's routines
    // run on one load, the module's init never among them. (Unloading it would also unload SDL,
    // whose few allocations live until SDL_Quit and would read as leaks.)
    static void SetUpTestSuite() {
        Library = bench::OpenModuleLibrary(VELDRA_MODULE_FILE, LoadError).release();
    }

    void SetUp() override {
        std::filesystem::create_directories("Sound");
        WriteFile("Sound/TORV_Click1.wav", EncodePcm16Wave(MakeClickSamples(), ClickSampleRate));
        if (AudioOutput() != nullptr)
            std::filesystem::remove(AudioOutput());

        ASSERT_NE(Library, nullptr) << LoadError;
        Linkage = static_cast<LinkageRecord*>(Library->Symbol("Linkage"));
        Imports = static_cast<ImportTableRecord*>(Library->Symbol("ImportTable"));
        ASSERT_NE(Linkage, nullptr);
        ASSERT_NE(Imports, nullptr);
        Gauge = Linkage->Gauges[0];
        ASSERT_NE(Gauge, nullptr);

        Imports->Table = &Host.Table; // the module's init is never called
        Gauge->Query();
        Gauge->Install(0);
        Gauge->Initialize();
        Installed = true;
    }

    void TearDown() override {
        if (Installed)
            Gauge->Kill();
        if (Imports != nullptr)
            Imports->Table = nullptr;
    }

    ElementRecord* Root() const { return Gauge->Elements[0]; }

    MouseHandler Handler(const unit::Box& box) const {
        for (const RecordedCall& call : Host.Calls) {
            if (call.Service == "RegisterMouseAreas") {
                const MouseArea* area = FindArea(reinterpret_cast<MouseArea*>(call.First), box);
                return area != nullptr ? area->Handler : nullptr;
            }
        }
        return nullptr;
    }

    // Runs the navigation cycle as the host's update on a whole second does, through the mode
    // knob's callback.
    void RunNavigationCycle() const {
        auto* knob = reinterpret_cast<Icon*>(
            FindElement(Root(), 4, unit::ModeKnob.At.X, unit::ModeKnob.At.Y));
        ASSERT_NE(knob, nullptr);
        HostVariable tick{};
        tick.Value = 18.0;
        knob->Callback(&tick);
    }

    // What the right display's six strips show, as their callbacks give it.
    std::vector<double> RightDisplay() const {
        std::vector<double> shown;
        for (const unit::StripPlace& digit : unit::RightDigits) {
            auto* strip =
                reinterpret_cast<MovingImage*>(FindElement(Root(), 5, digit.At.X, digit.At.Y));
            EXPECT_NE(strip, nullptr);
            if (strip != nullptr) {
                HostVariable unused{};
                shown.push_back(strip->AxisY.Callback(&unused));
            }
        }
        return shown;
    }

    static inline bench::ModuleLibrary* Library = nullptr; // never closed
    static inline std::string LoadError;
    LinkageRecord* Linkage = nullptr;
    ImportTableRecord* Imports = nullptr;
    GaugeHeader* Gauge = nullptr;
    bool Installed = false;
    RecordingHost Host;
};

TEST_F(HostWithoutInit, BindsTheTwelveVariablesInOrder) {
    EXPECT_EQ(Host.InitializedIds(), (std::vector<int32_t>{0x48, 0x47, 0x4A, 0x3D, 0x51, 0x52, 0x53,
                                                           0x54, 0x55, 0x56, 0x157, 0x158}));
}

TEST_F(HostWithoutInit, InsStateIsTheNamedBlock) {
    auto* ins = SharedView<InsState>(InsStateBlockName);
    ASSERT_NE(ins, nullptr);
    const MouseHandler hold = Handler(unit::HoldArea);
    ASSERT_NE(hold, nullptr);

    const int32_t before = ReadShared(ins->HoldActive);
    hold(0, 0);
    EXPECT_EQ(ReadShared(ins->HoldActive), before == 0 ? 1 : 0) << "the unit's click is not seen";

    WriteShared(ins->ModeSelector, int32_t{2});
    auto* knob =
        reinterpret_cast<Icon*>(FindElement(Root(), 4, unit::ModeKnob.At.X, unit::ModeKnob.At.Y));
    ASSERT_NE(knob, nullptr);
    HostVariable tick{};
    tick.Value = 1.0;
    EXPECT_EQ(knob->Callback(&tick), 2.0) << "the unit does not see another party's write";
    UnmapSharedBlock(ins);
}

// The TKE that the right display shows on XTK TKE is the heading less InsTransfer's reference.
TEST_F(HostWithoutInit, InsTransferIsTheNamedBlock) {
    auto* ins = SharedView<InsState>(InsStateBlockName);
    auto* transfer = SharedView<InsTransfer>(InsTransferBlockName);
    ASSERT_NE(ins, nullptr);
    ASSERT_NE(transfer, nullptr);
    WriteShared(ins->DataSelector, int32_t{2}); // XTK TKE

    WriteShared(transfer->TkeReference, int32_t{0});
    RunNavigationCycle();
    const std::vector<double> withoutReference = RightDisplay();
    WriteShared(transfer->TkeReference, int32_t{10});
    RunNavigationCycle();
    EXPECT_NE(RightDisplay(), withoutReference) << "the unit does not read the named InsTransfer";
    UnmapSharedBlock(transfer);
    UnmapSharedBlock(ins);
}

TEST_F(HostWithoutInit, ControlsPlayTheClick) {
    if (AudioOutput() == nullptr)
        GTEST_SKIP() << "VELDRA_AUDIO_OUTPUT names no audio output to listen to";
    const MouseHandler warn = Handler(unit::WarnArea);
    ASSERT_NE(warn, nullptr);
    warn(0, 0);
    WaitForNonSilentBytes(AudioOutput(), 1000, 5);
    EXPECT_GE(NonSilentBytes(AudioOutput()), 1000u) << "no click reached " << AudioOutput();
}

// A host that does run them, late, changes nothing: they call no service and leave the blocks.
// Declared last, so that in the usual order no test before it follows a call of the init.
TEST_F(HostWithoutInit, ModuleInitAndDeinitDoNothing) {
    auto* ins = SharedView<InsState>(InsStateBlockName);
    ASSERT_NE(ins, nullptr);
    WriteShared(ins->WptIndex, int32_t{7});
    const size_t callsBefore = Host.Calls.size();
    Linkage->ModuleInit();
    Linkage->ModuleDeinit();
    EXPECT_EQ(Host.Calls.size(), callsBefore);
    const MouseHandler up = Handler(unit::WptWheelUpArea);
    ASSERT_NE(up, nullptr);
    up(0, 0);
    EXPECT_EQ(ReadShared(ins->WptIndex), 8);
    UnmapSharedBlock(ins);
}

} // namespace
