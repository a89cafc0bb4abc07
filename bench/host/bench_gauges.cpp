// The bench's gauges by number: clicks and hit-testing, named controls, names, places, and the
// pictures each one shows.
#include "bench.h"

#include "gauge_instance.h"
#include "module_records.h"
#include "text_words.h"

#include <algorithm>

namespace bench {

GaugeInstance* Bench::Numbered(int number) const {
    if (number < 1 || number > GaugeCount())
        return nullptr;
    return Gauges[static_cast<size_t>(number) - 1].get();
}

int Bench::GaugeAtPanel(int x, int y, double& localX, double& localY) const {
    for (int number = GaugeCount(); number >= 1; --number) {
        const GaugeInstance& gauge = *Numbered(number);
        if (x < gauge.X || y < gauge.Y || x >= gauge.X + gauge.Width || y >= gauge.Y + gauge.Height)
            continue;
        // The pixel's centre, in the size the mouse areas were installed against.
        localX = (x - gauge.X + 0.5) * gauge.AreaWidth / gauge.Width;
        localY = (y - gauge.Y + 0.5) * gauge.AreaHeight / gauge.Height;
        return number;
    }
    return 0;
}

bool Bench::ClickPanel(int x, int y) {
    double localX = 0.0, localY = 0.0;
    const int number = GaugeAtPanel(x, y, localX, localY);
    return number != 0 && ClickGauge(number, localX, localY);
}

bool Bench::ClickGauge(int number, double x, double y) {
    GaugeInstance* gauge = Numbered(number);
    if (gauge == nullptr)
        return false;
    Driving driving(*gauge);
    return DispatchClick(*gauge, x, y);
}

bool Bench::SetControls(int number, std::shared_ptr<const ControlSet> controls,
                        std::string& error) {
    GaugeInstance* gauge = Numbered(number);
    if (gauge == nullptr) {
        error = "no gauge " + std::to_string(number);
        return false;
    }
    if (controls != nullptr &&
        !CheckControlsInside(*controls, gauge->PictureWidth, gauge->PictureHeight, error))
        return false;
    gauge->Module->Controls = std::move(controls);
    return true;
}

const ControlSet* Bench::Controls(int number) const {
    const GaugeInstance* gauge = Numbered(number);
    return gauge != nullptr ? gauge->Module->Controls.get() : nullptr;
}

std::string Bench::GaugeName(int number) const {
    const GaugeInstance* gauge = Numbered(number);
    if (gauge == nullptr)
        return {};
    if (gauge->Header->Name != nullptr)
        return HeaderName(gauge->Header);
    return GaugeNameOf(gauge->Module->Path);
}

int Bench::FindGauge(const std::string& nameOrNumber) const {
    int64_t number = 0;
    if (ParseInteger(nameOrNumber, number))
        return number >= 1 && number <= GaugeCount() ? static_cast<int>(number) : 0;
    for (int n = 1; n <= GaugeCount(); ++n)
        if (SameWordAnyCase(GaugeName(n), nameOrNumber) ||
            SameWordAnyCase(GaugeNameOf(Numbered(n)->Module->Path), nameOrNumber))
            return n;
    return 0;
}

bool Bench::Press(int number, const std::string& control) {
    const ControlSet* controls = Controls(number);
    const Control* found = controls != nullptr ? controls->Find(control) : nullptr;
    return found != nullptr && ClickGauge(number, found->X, found->Y);
}

Bench::AreaHit Bench::HitGauge(int number, double x, double y) const {
    AreaHit hit;
    const GaugeInstance* numbered = Numbered(number);
    if (numbered == nullptr)
        return hit;
    const GaugeInstance& gauge = *numbered;
    hit.Gauge = number;
    const MouseArea* area = FindClickArea(gauge, x, y, hit.List, hit.Area, hit.Cursor);
    if (area == nullptr)
        return hit;
    // Area pixels to panel pixels: the areas were installed against AreaWidth x AreaHeight.
    const auto panelX = [&gauge](int64_t ax) {
        return gauge.X + static_cast<int>(ax * gauge.Width / gauge.AreaWidth);
    };
    const auto panelY = [&gauge](int64_t ay) {
        return gauge.Y + static_cast<int>(ay * gauge.Height / gauge.AreaHeight);
    };
    const int32_t ax = area->X, ay = area->Y, aw = area->Width, ah = area->Height;
    hit.X = panelX(ax);
    hit.Y = panelY(ay);
    hit.Width = panelX(int64_t{ax} + aw) - hit.X;
    hit.Height = panelY(int64_t{ay} + ah) - hit.Y;
    return hit;
}

Bench::AreaHit Bench::HitPanel(int x, int y) const {
    double localX = 0.0, localY = 0.0;
    const int number = GaugeAtPanel(x, y, localX, localY);
    return number != 0 ? HitGauge(number, localX, localY) : AreaHit{};
}

int Bench::GaugeCount() const {
    return static_cast<int>(Gauges.size());
}

bool Bench::GaugeRectangle(int number, int& x, int& y, int& width, int& height) const {
    const GaugeInstance* gauge = Numbered(number);
    if (gauge == nullptr)
        return false;
    x = gauge->X;
    y = gauge->Y;
    width = gauge->Width;
    height = gauge->Height;
    return true;
}

namespace {

ShownPicture Shown(const RgbaPicture* picture, const MaskPicture* mask, int x, int y, int clipX,
                   int clipY, int clipWidth, int clipHeight) {
    return {picture, mask, x, y, clipX, clipY, clipWidth, clipHeight};
}

void AddShownElements(const GaugeInstance& gauge, std::vector<ShownPicture>& shown) {
    const int gx = gauge.X, gy = gauge.Y, gw = gauge.Width, gh = gauge.Height;
    for (const ElementState& element : gauge.Elements) {
        const ElementRecord* record = element.Element;
        const int x = gx + record->X;
        const int y = gy + record->Y;
        switch (record->Kind) {
        case ElementStaticImage:
            shown.push_back(Shown(element.Pictures[0], nullptr, x, y, gx, gy, gw, gh));
            break;
        case ElementSlidingImage:
            shown.push_back(Shown(element.Pictures[0], nullptr, gx + element.PlaceX,
                                  gy + element.PlaceY, gx, gy, gw, gh));
            break;
        case ElementIcon:
            if (element.IconPicture >= 0)
                shown.push_back(
                    Shown(element.Pictures[element.IconPicture], nullptr, x, y, gx, gy, gw, gh));
            break;
        case ElementMovingImage: {
            // The strip shows through the mask's window only, clipped to the gauge.
            const int left = std::max(x, gx), top = std::max(y, gy);
            const int right = std::min(x + element.Mask->Width, gx + gw);
            const int bottom = std::min(y + element.Mask->Height, gy + gh);
            shown.push_back(Shown(element.Pictures[0], nullptr, x + element.PlaceX,
                                  y + element.PlaceY, left, top, std::max(0, right - left),
                                  std::max(0, bottom - top)));
            shown.push_back(Shown(nullptr, element.Mask, x, y, gx, gy, gw, gh));
            break;
        }
        default:
            break;
        }
    }
}

} // namespace

bool Bench::ShownPictures(std::vector<ShownPicture>& shown, std::string& error) const {
    shown.clear();
    for (const auto& gauge : Gauges) {
        if (!gauge->Surface.empty()) {
            error = "gauge " + std::to_string(gauge->Number) + " is drawn scaled";
            return false;
        }
        AddShownElements(*gauge, shown);
    }
    return true;
}

} // namespace bench
