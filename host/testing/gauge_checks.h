// Checks every gauge's tests make of its element tree and of the routines the skeleton gives
// it: element headers by table, the routines in the header, and the host calls each makes.
#pragma once

#include "panel.h"
#include "panel_checks.h"
#include "recording_host.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

inline uintptr_t AddressOf(const void* p) {
    return reinterpret_cast<uintptr_t>(p);
}

// (condition, reaction) pairs up to condition 0; an empty vector for no list.
inline std::vector<int32_t> ConditionPairs(const int32_t* list) {
    std::vector<int32_t> pairs;
    for (; list != nullptr && list[0] != 0; list += 2) {
        pairs.push_back(list[0]);
        pairs.push_back(list[1]);
    }
    return pairs;
}

inline std::vector<ElementRecord*> ChildList(ElementRecord** children) {
    std::vector<ElementRecord*> list;
    for (; children != nullptr && *children != nullptr; ++children)
        list.push_back(*children);
    return list;
}

struct ElementExpectation {
    const char* Name;
    const ElementRecord* Element;
    int32_t Kind;
    int32_t Picture;
    int32_t X, Y;
    int32_t DrawingFlags;
    std::vector<int32_t> Conditions;
    std::vector<ElementRecord*> Children;
    bool HasChildList;
};

// Every header word of each element, the host's words and the reserved ones 0.
inline void ExpectElementHeaders(std::span<const ElementExpectation> cases,
                                 const GaugeHeader* gauge) {
    for (const ElementExpectation& c : cases) {
        SCOPED_TRACE(c.Name);
        const ElementRecord& e = *c.Element;
        EXPECT_EQ(e.Kind, c.Kind);
        EXPECT_EQ(e.Picture, c.Picture);
        EXPECT_EQ(e.X, c.X);
        EXPECT_EQ(e.Y, c.Y);
        for (int32_t word : e.HostWords)
            EXPECT_EQ(word, 0);
        EXPECT_EQ(ByValue(e.Gauge), gauge);
        EXPECT_EQ(e.Reserved36, 0);
        EXPECT_EQ(ByValue(e.Children) != nullptr, c.HasChildList);
        EXPECT_EQ(ChildList(ByValue(e.Children)), c.Children);
        EXPECT_EQ(ConditionPairs(ByValue(e.Conditions)), c.Conditions);
        EXPECT_EQ(ByValue(e.Conditions) == nullptr, c.Conditions.empty());
        EXPECT_EQ(e.DrawingFlags, c.DrawingFlags);
        EXPECT_EQ(e.Reserved52, 0);
        EXPECT_EQ(e.Reserved56, 0);
    }
}

// The header names the gauge's seven routines.
template <typename Routines> void ExpectHeaderNamesRoutines(const GaugeHeader& gauge) {
    EXPECT_EQ(ByValue(gauge.Query), Routines::Query);
    EXPECT_EQ(ByValue(gauge.Install), Routines::Install);
    EXPECT_EQ(ByValue(gauge.Initialize), Routines::Initialize);
    EXPECT_EQ(ByValue(gauge.Update), Routines::Update);
    EXPECT_EQ(ByValue(gauge.Generate), Routines::Generate);
    EXPECT_EQ(ByValue(gauge.Draw), Routines::Draw);
    EXPECT_EQ(ByValue(gauge.Kill), Routines::Kill);
}

struct RoutineExpectation {
    const char* Name;
    std::function<void()> Run;
    std::vector<RecordedCall> Expected;
};

// Each routine, run alone, makes exactly its calls in this order.
inline void ExpectRoutineCalls(RecordingHost& host, std::span<const RoutineExpectation> cases) {
    for (const RoutineExpectation& c : cases) {
        SCOPED_TRACE(c.Name);
        host.Calls.clear();
        c.Run();
        EXPECT_EQ(host.Calls, c.Expected);
    }
}

// A recording host whose QueryElementList answers QueryResult, so that a test sees the Query
// routine pass the answer on; the root's loaded picture is put back to null afterwards.
template <StaticImage& Root> class GaugeRoutinesTest : public testing::Test {
  protected:
    static constexpr int32_t QueryResult = 1234;
    GaugeRoutinesTest() { Host.QueryResult = QueryResult; }
    ~GaugeRoutinesTest() override { Root.LoadedPicture = nullptr; }

    template <typename Routines> void ExpectQueryPassesTheAnswerOn() {
        Host.Calls.clear();
        EXPECT_EQ(Routines::Query(), QueryResult);
        EXPECT_EQ(Host.Calls,
                  (std::vector<RecordedCall>{{"QueryElementList", AddressOf(&Root.Header)}}));
    }

    RecordingHost Host; // installs itself in ImportTable while alive
};
