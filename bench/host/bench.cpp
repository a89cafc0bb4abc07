// The bench: loading modules, the lifecycle of every gauge, ticks and frames.
#include "bench.h"

#include "element_tree.h"
#include "frame_composer.h"
#include "gauge_instance.h"
#include "module_records.h"
#include "panel_file.h"
#include "text_words.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <filesystem>

namespace bench {

namespace {

Bench* LiveBench = nullptr;

// Runs the module's deinit and empties its ImportTable; the library closes when it is dropped.
void UnloadModule(LoadedModule& module) {
    if (module.Initialized && module.Linkage->ModuleDeinit != nullptr)
        module.Linkage->ModuleDeinit();
    module.Initialized = false;
    if (module.Imports != nullptr)
        module.Imports->Table = nullptr;
}

int ScaledHeight(int pictureWidth, int pictureHeight, int width) {
    const int64_t height = (int64_t{pictureHeight} * width + pictureWidth / 2) / pictureWidth;
    return static_cast<int>(std::max<int64_t>(1, height));
}

// Points the gauge's drawing at the frame, or at its own surface when it is scaled.
void AimCanvas(GaugeInstance& gauge, Frame& frame) {
    if (gauge.Width == gauge.PictureWidth && gauge.Height == gauge.PictureHeight) {
        gauge.Target = {frame.Pixels.data(),
                        frame.Width,
                        gauge.X,
                        gauge.Y,
                        std::max(0, gauge.X),
                        std::max(0, gauge.Y),
                        std::min(frame.Width, gauge.X + gauge.Width),
                        std::min(frame.Height, gauge.Y + gauge.Height)};
        if (gauge.Target.ClipLeft >= gauge.Target.ClipRight ||
            gauge.Target.ClipTop >= gauge.Target.ClipBottom)
            gauge.Target = {frame.Pixels.data(), frame.Width, 0, 0, 0, 0, 0, 0};
        return;
    }
    const size_t surface = static_cast<size_t>(gauge.PictureWidth) * gauge.PictureHeight;
    if (gauge.Surface.size() != surface)
        gauge.Surface.assign(surface, 0);
    gauge.Target = {gauge.Surface.data(), gauge.PictureWidth, 0, 0, 0, 0,
                    gauge.PictureWidth,   gauge.PictureHeight};
}

// A gauge whose drawn rectangle would reach beyond the largest frame is refused: the frame
// grows to fit its gauges.
bool FitsFrameLimit(const GaugeInstance& gauge, std::string& error) {
    const int64_t right = int64_t{gauge.X} + gauge.Width;
    const int64_t bottom = int64_t{gauge.Y} + gauge.Height;
    if (right <= MaxFrameSide && bottom <= MaxFrameSide && gauge.Height <= MaxFrameSide)
        return true;
    error = "drawn at " + std::to_string(gauge.Width) + " x " + std::to_string(gauge.Height) +
            " from " + std::to_string(gauge.X) + ", " + std::to_string(gauge.Y) +
            ", it reaches beyond the largest frame, " + std::to_string(MaxFrameSide) + " x " +
            std::to_string(MaxFrameSide) + " pixels";
    return false;
}

// Undoes a gauge's start: its kill routine, then whatever tree it left installed.
void KillStartedGauge(GaugeInstance& gauge) {
    Driving driving(gauge);
    if (gauge.Header->Kill != nullptr)
        gauge.Header->Kill();
    KillTree(gauge);
}

} // namespace

Bench::Bench() : Composer(std::make_unique<FrameComposer>()), BackgroundColour(PackRgba(0, 0, 0)) {
    assert(LiveBench == nullptr && "only one Bench may exist at a time");
    LiveBench = this;
    Host().Variables = &Variables;
    Host().Tick = 0;
}

Bench::~Bench() {
    Shutdown();
    Host() = HostState{};
    LiveBench = nullptr;
}

bool Bench::LoadPanel(const PanelDescription& panel, std::string& error) {
    BackgroundColour = PackRgba(panel.Background[0], panel.Background[1], panel.Background[2]);
    // The frame is sized once, after the last gauge: fitting it after each would cost the
    // square of the gauge count.
    FittingDeferred = true;
    for (const PanelGauge& gauge : panel.Gauges) {
        if (!AddModuleGauge(gauge, error)) {
            if (!panel.Source.empty())
                error = panel.Source + ":" + std::to_string(gauge.Line) + ": " + error;
            FittingDeferred = false;
            FitFrame();
            return false;
        }
    }
    FittingDeferred = false;
    if (panel.Width > 0) {
        FixedFrameSize = true;
        Composed.Width = panel.Width;
        Composed.Height = panel.Height;
    }
    PaintWindows(panel);
    FitFrame();
    return true;
}

bool Bench::AddModule(const std::string& path, int x, int y, int width, std::string& error) {
    PanelGauge placed;
    placed.ModulePath = path;
    placed.X = x;
    placed.Y = y;
    placed.Width = width;
    return AddModuleGauge(placed, error);
}

bool Bench::AddModuleGauge(const PanelGauge& placed, std::string& error) {
    const std::string& path = placed.ModulePath;
    for (auto& module : Modules) {
        if (module->Path == path) {
            GaugeHeader* header = ChooseGauge(module->Linkage, placed.GaugeName, error);
            if (header != nullptr && StartGauge(*module, header, placed, error))
                return true;
            error = path + ": " + error;
            return false;
        }
    }

    auto module = std::make_unique<LoadedModule>();
    module->Path = path;
    // The controls file is read first: a bad one refuses the module before any of its code runs.
    if (!LoadControlsBeside(path, module->Controls, error))
        return false;
    module->Library = OpenModuleLibrary(path, error);
    if (module->Library == nullptr)
        return false;
    module->Linkage = static_cast<LinkageRecord*>(module->Library->Symbol("Linkage"));
    module->Imports = static_cast<ImportTableRecord*>(module->Library->Symbol("ImportTable"));
    if (module->Linkage == nullptr) {
        error = path + " exports no Linkage: it is no gauge module";
        return false;
    }
    std::string reason;
    if (!CheckLinkage(module->Linkage, reason)) {
        error = path + ": " + reason;
        return false;
    }
    ModuleLibrary* library = module->Library.get();
    module->Pictures = [library](int32_t number, std::vector<uint8_t>& bytes) {
        return library->Picture(number, bytes);
    };
    GaugeHeader* header = ChooseGauge(module->Linkage, placed.GaugeName, reason);
    if (header == nullptr) {
        error = path + ": " + reason;
        return false;
    }
    Modules.push_back(std::move(module));
    if (!StartGauge(*Modules.back(), header, placed, error)) {
        // A controls file's fault names the file and line already.
        const auto& controls = Modules.back()->Controls;
        if (controls == nullptr || error.rfind(controls->Source + ":", 0) != 0)
            error = path + ": " + error;
        UnloadModule(*Modules.back());
        Modules.pop_back();
        return false;
    }
    return true;
}

bool Bench::AddGauge(LinkageRecord* linkage, ImportTableRecord* importTable, PictureLookup pictures,
                     int x, int y, int width, std::string& error) {
    if (!CheckLinkage(linkage, error))
        return false;
    PanelGauge placed;
    placed.X = x;
    placed.Y = y;
    placed.Width = width;
    for (auto& module : Modules)
        if (module->Linkage == linkage)
            return StartGauge(*module, linkage->Gauges[0], placed, error);
    auto module = std::make_unique<LoadedModule>();
    module->Linkage = linkage;
    module->Imports = importTable;
    module->Pictures = std::move(pictures);
    Modules.push_back(std::move(module));
    if (StartGauge(*Modules.back(), linkage->Gauges[0], placed, error))
        return true;
    UnloadModule(*Modules.back());
    Modules.pop_back();
    return false;
}

bool Bench::StartGauge(LoadedModule& module, GaugeHeader* header, const PanelGauge& placed,
                       std::string& error) {
    if (GaugeCount() >= MaxInstances) {
        error = "the bench shows at most " + std::to_string(MaxInstances) + " gauges";
        return false;
    }
    if (module.Imports != nullptr)
        module.Imports->Table = ServiceTable();
    if (!module.Initialized) {
        module.Initialized = true;
        const ModuleRoutine init = module.Linkage->ModuleInit;
        if (init != nullptr)
            init();
    }
    auto gauge = std::make_unique<GaugeInstance>();
    gauge->Number = static_cast<int>(Gauges.size()) + 1;
    gauge->Module = &module;
    gauge->Header = header;
    gauge->X = placed.X;
    gauge->Y = placed.Y;
    {
        Driving driving(*gauge);
        if (header->Query != nullptr)
            header->Query();
        if (header->Install != nullptr)
            header->Install(0);
        if (gauge->Error.empty() && !gauge->Installed)
            gauge->Error = "the gauge installed no element tree";
        if (gauge->Error.empty() && header->Initialize != nullptr)
            header->Initialize();
        if (!gauge->Error.empty()) {
            error = gauge->Error;
            KillStartedGauge(*gauge);
            return false;
        }
    }
    gauge->Width = placed.Width > 0 ? placed.Width : gauge->PictureWidth;
    gauge->Height = placed.Height > 0
                        ? placed.Height
                        : ScaledHeight(gauge->PictureWidth, gauge->PictureHeight, gauge->Width);
    if (!FitsFrameLimit(*gauge, error) ||
        (module.Controls != nullptr && !CheckControlsInside(*module.Controls, gauge->PictureWidth,
                                                            gauge->PictureHeight, error))) {
        KillStartedGauge(*gauge);
        return false;
    }
    if (gauge->AreaWidth <= 0 || gauge->AreaHeight <= 0) {
        gauge->AreaWidth = gauge->PictureWidth;
        gauge->AreaHeight = gauge->PictureHeight;
    }
    FittedWidth = std::max(FittedWidth, gauge->X + gauge->Width);
    FittedHeight = std::max(FittedHeight, gauge->Y + gauge->Height);
    Gauges.push_back(std::move(gauge));
    if (!FittingDeferred)
        FitFrame();
    return true;
}

void Bench::FitFrame() {
    if (!FixedFrameSize) {
        Composed.Width = FittedWidth;
        Composed.Height = FittedHeight;
    }
    Composed.Pixels.assign(static_cast<size_t>(Composed.Width) * Composed.Height, BackgroundColour);
    RedrawFully();
}

// The windows' colours and background pictures (stretched to the window, nearest pixel) over
// the frame's background colour, kept to be copied under every frame.
void Bench::PaintWindows(const PanelDescription& panel) {
    WindowPicture = Frame{};
    if (panel.Windows.empty() || panel.Width <= 0)
        return;
    const PanelWindow& first = panel.Windows[0];
    if (panel.Windows.size() == 1 && first.Picture == nullptr && first.Width == panel.Width &&
        first.Height == panel.Height) {
        // One plain window fills the frame: a clear to its colour, cheaper than a copy.
        BackgroundColour = PackRgba(first.Background[0], first.Background[1], first.Background[2]);
        return;
    }
    WindowPicture.Width = panel.Width;
    WindowPicture.Height = panel.Height;
    WindowPicture.Pixels.assign(static_cast<size_t>(panel.Width) * panel.Height, BackgroundColour);
    for (const PanelWindow& window : panel.Windows) {
        const uint32_t colour =
            PackRgba(window.Background[0], window.Background[1], window.Background[2]);
        const Bitmap8* picture = window.Picture.get();
        for (int y = 0; y < window.Height && window.Y + y < WindowPicture.Height; ++y) {
            uint32_t* row = WindowPicture.Pixels.data() +
                            static_cast<size_t>(window.Y + y) * WindowPicture.Width + window.X;
            const int sy =
                picture ? static_cast<int>(int64_t{y} * picture->Height / window.Height) : 0;
            for (int x = 0; x < window.Width && window.X + x < WindowPicture.Width; ++x) {
                if (picture == nullptr) {
                    row[x] = colour;
                    continue;
                }
                const int sx = static_cast<int>(int64_t{x} * picture->Width / window.Width);
                const PaletteColour c = picture->Palette[picture->At(sx, sy)];
                row[x] = PackRgba(c.Red, c.Green, c.Blue);
            }
        }
    }
}

Backdrop Bench::CurrentBackdrop() const {
    return {BackgroundColour, WindowPicture.Pixels.empty() ? nullptr : &WindowPicture};
}

void Bench::RedrawFully() {
    FullRedrawDue = true;
}

bool Bench::TakeDamage(std::vector<PixelRect>& rectangles) {
    rectangles.swap(Damage);
    Damage.clear();
    const bool whole = DamageIsWhole;
    DamageIsWhole = false;
    return whole;
}

GaugeList& Bench::Layers() {
    DrawnGauges.clear();
    for (auto& gauge : Gauges)
        DrawnGauges.push_back(gauge.get());
    return DrawnGauges;
}

void Bench::Compose() {
    bool changesOnly = !FullRedrawDue;
    if (changesOnly) {
        // Rectangles nobody takes (a headless run) are not kept without end.
        if (Damage.size() > MaxKeptDamage) {
            Damage.clear();
            DamageIsWhole = true;
        }
        changesOnly = Composer->ComposeChanges(Layers(), Composed, CurrentBackdrop(), Damage);
    } else {
        Composer->ComposeFull(Layers(), Composed, CurrentBackdrop());
    }
    if (!changesOnly) {
        Damage.clear();
        DamageIsWhole = true;
    }
    FullRedrawDue = false;
    for (auto& gauge : Gauges)
        gauge->DrawnBefore.swap(gauge->Drawn);
}

void Bench::SetVariable(int32_t id, double value) {
    Variables[id] = value;
}

double Bench::Variable(int32_t id) const {
    return VariableValue(id);
}

bool Bench::RunTicks(int count, std::string& error) {
    for (int i = 0; i < count; ++i) {
        Host().Tick = TickCount;
        Host().Trace = Tracing ? &TraceLines : nullptr;
        for (auto& gauge : Gauges) {
            gauge->Drawn.clear();
            AimCanvas(*gauge, Composed);
            {
                Driving driving(*gauge);
                GaugeHeader* header = gauge->Header;
                if (header->Update != nullptr)
                    header->Update();
                if (header->Generate != nullptr)
                    header->Generate(0);
                if (header->Draw != nullptr)
                    header->Draw();
            }
            if (!gauge->Error.empty()) {
                error = "gauge " + std::to_string(gauge->Number) + ": " + gauge->Error;
                RedrawFully(); // the gauges after this one have not drawn
                return false;
            }
        }
        Compose();
        Host().Trace = nullptr;
        ++TickCount;
        Host().Tick = TickCount;
    }
    return true;
}

std::vector<std::string> Bench::TakeTrace() {
    std::vector<std::string> lines;
    lines.swap(TraceLines);
    return lines;
}

void Bench::Shutdown() {
    while (!Gauges.empty()) {
        GaugeInstance& gauge = *Gauges.back();
        {
            Driving driving(gauge);
            if (gauge.Header->Kill != nullptr)
                gauge.Header->Kill();
        }
        KillTree(gauge); // in case the gauge's kill left its tree installed
        Gauges.pop_back();
    }
    while (!Modules.empty()) {
        UnloadModule(*Modules.back());
        Modules.pop_back();
    }
    RedrawFully();
}

void Bench::RedrawInto(Frame& frame) {
    // The items on the bench's frame are the last tick's; they were swapped aside after it.
    for (auto& gauge : Gauges)
        gauge->Drawn.swap(gauge->DrawnBefore);
    Composer->DrawAll(Layers(), frame, CurrentBackdrop());
    for (auto& gauge : Gauges)
        gauge->Drawn.swap(gauge->DrawnBefore);
}

} // namespace bench
