// The gauge skeleton: the seven gauge routines, the gauge header and the module linkage written
// once, so that a gauge is its tables, its callbacks and at most three steps of its own.
#pragma once

#include "host_calls.h"
#include "panel.h"

#include <cstdint>

// What the routines need to know of a gauge. Each step may be null.
struct GaugeParts {
    GaugeHeader* Header;
    StaticImage* Root;     // element 0 of the header's list; mouse areas scale to its picture
    MouseArea* MouseAreas; // null for a gauge that registers none
    void (*BeforeInstall)() = nullptr;   // runs before the tree is installed
    void (*AfterInitialize)() = nullptr; // runs after the tree is initialized
    void (*BeforeKill)() = nullptr;      // runs before the areas and the tree go
};

// Every routine hands the root to its host service. The mouse areas are installed against the
// root's loaded picture, so the tree goes first at install; at kill they go before the tree
// whose picture they were installed against.
template <const GaugeParts& Parts> struct GaugeRoutines {
    static int32_t PANEL_CALL Query() { return host::QueryElementList(Root()); }

    static void PANEL_CALL Install(uintptr_t argument) {
        Run(Parts.BeforeInstall);
        host::InstallElementList(Root(), argument);
        if (Parts.MouseAreas != nullptr) {
            host::InstallMouseAreas(Parts.MouseAreas, Parts.Header,
                                    host::LoadedPictureSize(*Parts.Root));
            host::RegisterMouseAreas(Parts.MouseAreas, Parts.Header);
        }
    }

    static void PANEL_CALL Initialize() {
        host::InitializeElementList(Root());
        Run(Parts.AfterInitialize);
    }

    static void PANEL_CALL Update() { host::UpdateElementList(Root()); }

    static void PANEL_CALL Generate(uint32_t phase) { host::GenerateElementList(Root(), phase); }

    static void PANEL_CALL Draw() { host::DrawElementList(Root()); }

    static void PANEL_CALL Kill() {
        Run(Parts.BeforeKill);
        if (Parts.MouseAreas != nullptr)
            host::UnregisterMouseAreas(Parts.MouseAreas, Parts.Header);
        host::KillElementList(Root());
    }

  private:
    static ElementRecord* Root() { return &Parts.Root->Header; }
    static void Run(void (*step)()) {
        if (step != nullptr)
            step();
    }
};

template <const GaugeParts& Parts>
constexpr GaugeHeader MakeGaugeHeader(const char* name, ElementRecord** elements,
                                      int32_t defaultWidth) {
    using Routines = GaugeRoutines<Parts>;
    GaugeHeader header{};
    header.Version = GaugeHeaderVersion;
    header.Name = name;
    header.Elements = elements;
    header.Query = Routines::Query;
    header.Install = Routines::Install;
    header.Initialize = Routines::Initialize;
    header.Update = Routines::Update;
    header.Generate = Routines::Generate;
    header.Draw = Routines::Draw;
    header.Kill = Routines::Kill;
    header.DefaultWidth = defaultWidth;
    return header;
}

// A module's init and deinit: nothing to do, the gauges set themselves up at install.
struct ModuleWithoutSetUp {
    static void PANEL_CALL Init() {}
    static void PANEL_CALL Deinit() {}
};

// The exported linkage of a module that holds one gauge.
constexpr LinkageRecord MakeLinkage(GaugeHeader* gauge) {
    LinkageRecord linkage{};
    linkage.Version = LinkageVersion;
    linkage.ModuleInit = ModuleWithoutSetUp::Init;
    linkage.ModuleDeinit = ModuleWithoutSetUp::Deinit;
    linkage.Gauges[0] = gauge;
    return linkage;
}
