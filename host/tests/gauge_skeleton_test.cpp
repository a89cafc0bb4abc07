// The gauge skeleton with every step a gauge may add: each step runs at its place among the
// host calls, and a gauge without steps or mouse areas makes the calls alone.
#include "gauge_checks.h"
#include "gauge_skeleton.h"
#include "panel_builders.h"
#include "recording_host.h"

#include <gtest/gtest.h>

namespace {

RecordingHost* CurrentHost = nullptr;

// A step leaves its name among the host calls, so that one list shows the order of both.
void Mark(const char* step) {
    if (CurrentHost != nullptr)
        CurrentHost->Calls.push_back({step});
}
void BeforeInstall() {
    Mark("before install");
}
void AfterInitialize() {
    Mark("after initialize");
}
void BeforeKill() {
    Mark("before kill");
}

extern GaugeHeader Gauge;
constinit StaticImage Root = MakeStaticImage({.Picture = 4096, .Gauge = &Gauge});
ElementRecord* Elements[2] = {&Root.Header, nullptr};
constinit MouseArea Areas[2] = {MakeBoundaryArea(MouseAreaParent), MakeBoundaryArea(MouseAreaEnd)};

constinit const GaugeParts WithSteps = {&Gauge,        &Root,           Areas,
                                        BeforeInstall, AfterInitialize, BeforeKill};
constinit GaugeHeader Gauge = MakeGaugeHeader<WithSteps>("stepped", Elements, 64);

using Stepped = GaugeRoutines<WithSteps>;

class GaugeSkeleton : public GaugeRoutinesTest<Root> {
  protected:
    GaugeSkeleton() { CurrentHost = &Host; }
    ~GaugeSkeleton() override { CurrentHost = nullptr; }
};

const uintptr_t RootAddress = AddressOf(&Root.Header);
const uintptr_t AreasAddress = AddressOf(Areas);
const uintptr_t HeaderAddress = AddressOf(&Gauge);

TEST_F(GaugeSkeleton, StepsRunAtTheirPlaceAmongTheHostCalls) {
    int32_t picture[3] = {0x7A6, 64, 32};
    Root.LoadedPicture = picture;
    const uintptr_t size = AddressOf(picture) + 4;
    const RoutineExpectation cases[] = {
        {"install",
         [] { Stepped::Install(9); },
         {{"before install"},
          {"InstallElementList", RootAddress, 9},
          {"InstallMouseAreas", AreasAddress, HeaderAddress, size},
          {"RegisterMouseAreas", AreasAddress, HeaderAddress}}},
        {"initialize",
         [] { Stepped::Initialize(); },
         {{"InitializeElementList", RootAddress}, {"after initialize"}}},
        {"update", [] { Stepped::Update(); }, {{"UpdateElementList", RootAddress}}},
        {"generate", [] { Stepped::Generate(2); }, {{"GenerateElementList", RootAddress, 2}}},
        {"draw", [] { Stepped::Draw(); }, {{"DrawElementList", RootAddress}}},
        {"kill",
         [] { Stepped::Kill(); },
         {{"before kill"},
          {"UnregisterMouseAreas", AreasAddress, HeaderAddress},
          {"KillElementList", RootAddress}}},
    };
    ExpectRoutineCalls(Host, cases);
}

TEST_F(GaugeSkeleton, QueryPassesTheHostsAnswerOn) {
    ExpectQueryPassesTheAnswerOn<Stepped>();
}

// Without a host every routine is harmless and Query answers 0.
TEST(GaugeSkeletonWithoutHost, RoutinesDoNothing) {
    ASSERT_EQ(ByValue(ImportTable.Table), nullptr);
    EXPECT_EQ(Stepped::Query(), 0);
    Stepped::Install(0);
    Stepped::Initialize();
    Stepped::Update();
    Stepped::Generate(1);
    Stepped::Draw();
    Stepped::Kill();
}

TEST(GaugeSkeletonHeader, NamesTheRoutinesAndLeavesTheHostWordsZero) {
    ExpectGaugeHeaderWords(Gauge, "stepped", Elements, &Root.Header, 64);
    ExpectHeaderNamesRoutines<Stepped>(Gauge);
}

TEST(GaugeSkeletonHeader, LinkageNamesTheOneGauge) {
    const LinkageRecord linkage = MakeLinkage(&Gauge);
    ExpectLinkageOfOneGauge(linkage, ModuleWithoutSetUp::Init, ModuleWithoutSetUp::Deinit, &Gauge);
}

} // namespace
