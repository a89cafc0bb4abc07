// The gauge bench as a library: load gauges (module files, panels or in-process records), set
// simulator variables, run 18 Hz ticks, click, read the RGBA frame and the trace, shut down.
//
// Typical use in a test:
//     bench::Bench bench;
//     std::string error;
//     bench.AddModule("gauges/Ball.gau", 0, 0, 0, error);   // width 0: the picture's own
//     bench.SetVariable(0x45, 10.0);
//     bench.RunTicks(1, error);
//     uint32_t pixel = bench.CurrentFrame().At(24, 12);      // RGBA, see picture.h
//     bench.Shutdown();                                      // kills every gauge
//
// Only one Bench may exist at a time: the host services that modules call have no context
// argument, so they reach the one live bench.
#pragma once

#include "bench_limits.h"
#include "compose.h"
#include "controls_file.h"
#include "drawn_gauge.h"
#include "panel.h"
#include "panel_file.h"
#include "sim_variables.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace bench {

// Picture `number` as the bytes of a whole BMP file; false when there is no such picture.
using PictureLookup = std::function<bool(int32_t number, std::vector<uint8_t>& bmpFile)>;

// The gauge header of the module's Linkage list named `name` (any case), or the first when the
// name is empty. Null with `error` naming the gauges the module holds when none is named so.
GaugeHeader* ChooseGauge(const LinkageRecord* linkage, const std::string& name, std::string& error);

// A lookup over a null-ended GaugeResources table, for gauges linked into the test program.
PictureLookup TablePictures(const ResourceEntry* table);

struct GaugeInstance;
struct LoadedModule;
class FrameComposer;

// One picture as the last tick drew it, for renderers compared with the bench: the picture's
// pixels (or, for the second entry of a moving image, its mask), the panel position of its top
// left corner, and the panel rectangle it is clipped to.
struct ShownPicture {
    const RgbaPicture* Picture = nullptr;
    const MaskPicture* Mask = nullptr;
    int X = 0, Y = 0;
    int ClipX = 0, ClipY = 0, ClipWidth = 0, ClipHeight = 0;
};

class Bench {
  public:
    Bench();
    ~Bench(); // shuts down
    Bench(const Bench&) = delete;
    Bench& operator=(const Bench&) = delete;

    // Every failing call below returns false and sets `error` to one line; nothing is added.

    // Loads every gauge of the panel (each the gauge of its module named so, else the first);
    // sets the frame size, background colour and windows from it. A failing gauge's message
    // starts with the panel's source and the gauge's line when the panel names a source.
    bool LoadPanel(const PanelDescription& panel, std::string& error);
    // Adds the gauge of the module file at panel position (x, y), drawn `width` pixels wide
    // (0: the background picture's own width).
    bool AddModule(const std::string& path, int x, int y, int width, std::string& error);
    // Adds a gauge whose records live in this process (a gauge's code linked statically).
    bool AddGauge(LinkageRecord* linkage, ImportTableRecord* importTable, PictureLookup pictures,
                  int x, int y, int width, std::string& error);

    // Simulator variables by id; unset ones read 0. Variable 1 is always the tick counter.
    void SetVariable(int32_t id, double value);
    double Variable(int32_t id) const;

    // Runs ticks: update, generate and draw of every gauge, then the tick counter advances.
    bool RunTicks(int count, std::string& error);
    int64_t Tick() const { return TickCount; }

    // A click at panel pixel (x, y), given to the topmost gauge there. Returns whether a mouse
    // handler was called.
    bool ClickPanel(int x, int y);
    // A click on gauge `number` (1 = first added) at its background-picture pixel (x, y).
    bool ClickGauge(int number, double x, double y);

    // Named controls (controls_file.h). A module file's controls come from the file beside it,
    // read by AddModule; SetControls gives them to an in-process gauge's module. Null: none.
    bool SetControls(int number, std::shared_ptr<const ControlSet> controls, std::string& error);
    const ControlSet* Controls(int number) const;
    // The gauge's name: its header's, else its module file's name without extension.
    std::string GaugeName(int number) const;
    // The number of the gauge named so (any case) or numbered so; 0 when there is none.
    int FindGauge(const std::string& nameOrNumber) const;
    // Presses a named control: a click at its point, through the same dispatch as ClickGauge.
    bool Press(int number, const std::string& control);

    // What lies under panel pixel (x, y): the topmost gauge there and the child mouse area that
    // a click would reach, with its panel rectangle and cursor number.
    struct AreaHit {
        int Gauge = 0;   // 0: no gauge there
        int Area = -1;   // index in its list, -1: no child area
        int List = -1;   // which registered list
        int Cursor = -1; // the child area's cursor, else the parent area's, else -1
        int X = 0, Y = 0, Width = 0, Height = 0; // the child area in panel pixels
    };
    AreaHit HitPanel(int x, int y) const;
    // The same for a gauge's background-picture pixel.
    AreaHit HitGauge(int number, double x, double y) const;

    // The frame composed by the last tick (sized to the panel, or to fit every gauge).
    const Frame& CurrentFrame() const { return Composed; }
    int GaugeCount() const;
    // Panel position and drawn size of gauge `number`, for tests and front ends.
    bool GaugeRectangle(int number, int& x, int& y, int& width, int& height) const;

    // Trace lines (format in README) are collected while enabled; TakeTrace hands them over.
    void EnableTrace(bool enabled) { Tracing = enabled; }
    std::vector<std::string> TakeTrace();

    // Draws every gauge's last update into `frame` (sized like CurrentFrame) as a full redraw,
    // without running any gauge routine: the same pixels as CurrentFrame.
    void RedrawInto(Frame& frame);
    // Ticks redraw only what changed since the tick before; the next one redraws every pixel.
    void RedrawFully();
    // The frame rectangles redrawn since the last call (appended ones may overlap); true when
    // instead every pixel may have changed (the first frame, a resize, a full redraw).
    bool TakeDamage(std::vector<PixelRect>& rectangles);
    // Every picture the last tick drew, in drawing order. False when a gauge is drawn scaled.
    bool ShownPictures(std::vector<ShownPicture>& shown, std::string& error) const;

    // Kills every gauge (last added first), runs the modules' deinit and unloads them.
    void Shutdown();

  private:
    bool AddModuleGauge(const PanelGauge& placed, std::string& error);
    bool StartGauge(LoadedModule& module, GaugeHeader* header, const PanelGauge& placed,
                    std::string& error);
    void FitFrame();
    void PaintWindows(const PanelDescription& panel);
    Backdrop CurrentBackdrop() const;
    void Compose();
    // Gauge `number` (1 = first added), or null when there is none so numbered.
    GaugeInstance* Numbered(int number) const;
    // The topmost gauge over panel pixel (x, y), 0 for none, and the pixel's centre in the size
    // its mouse areas were installed against.
    int GaugeAtPanel(int x, int y, double& localX, double& localY) const;
    // The gauges as the composer takes them, in drawing order.
    GaugeList& Layers();

    static constexpr size_t MaxKeptDamage = 4096;

    std::vector<std::unique_ptr<LoadedModule>> Modules;
    std::vector<std::unique_ptr<GaugeInstance>> Gauges;
    GaugeList DrawnGauges; // kept to spare an allocation a tick
    std::map<int32_t, double> Variables;
    std::vector<std::string> TraceLines;
    Frame Composed;
    Frame WindowPicture; // the panel's windows, laid under every frame; empty: BackgroundColour
    std::unique_ptr<FrameComposer> Composer;
    uint32_t BackgroundColour;
    std::vector<PixelRect> Damage;
    bool DamageIsWhole = true;
    bool FullRedrawDue = true;
    int FittedWidth = 1; // the largest right and bottom edge of any gauge added
    int FittedHeight = 1;
    bool FittingDeferred = false;
    bool FixedFrameSize = false;
    bool Tracing = false;
    int64_t TickCount = 0;
};

} // namespace bench
