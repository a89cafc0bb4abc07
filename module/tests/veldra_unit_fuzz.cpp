// Fuzz target of the VELDRA unit in-process: each input gives the bytes of InsState and
// InsTransfer, then clicks on the mouse areas or on raw pixels, runs of 1 to 36 ticks, bytes
// written into the records between them and any double (NaN and infinities too) in the host
// variables. A small host of this file walks the element tree every tick and checks each
// callback's result: every picture number a whole number within its element's pictures.
#include "display_callbacks.h"
#include "host_calls.h"
#include "host_variables.h"
#include "module_fixture.h"
#include "navigation_cycle.h"
#include "panel_tables.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <system_error>
#include <vector>

namespace {

constexpr int MaxActions = 48;
constexpr int MaxTicksInARow = 36;
constexpr uint32_t ClickEvent = 0x20000000;
constexpr int MaxTreeElements = 512;

void Check(bool condition, const char* what, double value = 0, int32_t picture = 0) {
    if (!condition) {
        std::fprintf(stderr, "veldra_unit_fuzz: %s (%.17g, picture %d)\n", what, value, picture);
        std::abort();
    }
}

// What the host knows of the gauge, and the values it serves.
struct FuzzHost {
    ElementRecord* Root = nullptr;
    MouseArea* Areas = nullptr;
    std::map<int32_t, double> Values;
    double Tick = 0;
    long long Rounds = 0; // clicks and tick runs over every input, printed at exit
};

FuzzHost& Host() {
    static FuzzHost host;
    return host;
}

double VariableValue(int32_t id) {
    const auto found = Host().Values.find(id);
    if (found != Host().Values.end())
        return found->second;
    return id == sim::TickCounter ? Host().Tick : 0.0;
}

void Refresh(HostVariable& variable) {
    variable.PreviousValue = variable.Value;
    variable.Value = VariableValue(variable.Id);
}

bool IsWhole(double value) {
    return std::isfinite(value) && value == std::floor(value);
}

// A picture number: whole, from 0 up to the last picture.
void CheckPictureNumber(const ElementRecord* element, double value, double last, const char* what) {
    Check(IsWhole(value) && value >= 0 && value <= last, what, value, element->Picture);
}

// Callbacks that hand on a field of InsState as it stands (no clamping to the picture set, as
// the host expects): another process may leave any number there, so only wholeness is the
// unit's to keep; the letters show the hemisphere fields that the cycle copies as they stand.
// Every other picture number (display digits, dots, the ALERT lamp) is the unit's own.
bool HandsOnSharedField(ElementCallback callback) {
    static const ElementCallback callbacks[] = {ModeKnobCallback,          DataSelectorKnobCallback,
                                                HoldButtonCallback,        InsertButtonCallback,
                                                TrackChangeButtonCallback, FromDigitCallback,
                                                ToDigitCallback,           WptDigitCallback,
                                                NorthSouthLettersCallback, EastWestLettersCallback};
    for (ElementCallback known : callbacks)
        if (callback == known)
            return true;
    return false;
}

void CheckPicture(const ElementRecord* element, ElementCallback callback, double picture,
                  double last) {
    if (HandsOnSharedField(callback))
        Check(IsWhole(picture), "a picture number not whole", picture, element->Picture);
    else
        CheckPictureNumber(element, picture, last, "a picture number outside 0 to the last");
}

void UpdateElement(ElementRecord* element) {
    switch (element->Kind) {
    case ElementIcon: {
        auto* icon = reinterpret_cast<Icon*>(element);
        Refresh(icon->Variable);
        if (icon->Callback != nullptr)
            CheckPicture(element, icon->Callback, icon->Callback(&icon->Variable),
                         icon->PictureCount - 1);
        break;
    }
    case ElementMovingImage: {
        // The unit's strips: value k shows frame k, from the first limit 0 to the last frame.
        auto* moving = reinterpret_cast<MovingImage*>(element);
        for (MovingAxis* axis : {&moving->AxisX, &moving->AxisY}) {
            Refresh(axis->Variable);
            if (axis->Callback != nullptr)
                CheckPicture(element, axis->Callback, axis->Callback(&axis->Variable),
                             axis->SecondLimit);
        }
        break;
    }
    case ElementSlidingImage: {
        auto* sliding = reinterpret_cast<SlidingImage*>(element);
        for (SlidingAxis* axis : {&sliding->AxisX, &sliding->AxisY}) {
            Refresh(axis->Variable);
            if (axis->Callback != nullptr)
                Check(std::isfinite(axis->Callback(&axis->Variable)), "a slide not finite");
        }
        break;
    }
    default:
        break;
    }
}

// Depth first, an element before its children: the order the displays' blanking relies on.
void UpdateTree(ElementRecord* element, int& visited) {
    if (element == nullptr || ++visited > MaxTreeElements)
        return;
    UpdateElement(element);
    if (element->Children != nullptr)
        for (ElementRecord** child = element->Children; *child != nullptr; ++child)
            UpdateTree(*child, visited);
}

int32_t PANEL_CALL Query(ElementRecord*) {
    return 1;
}
int32_t PANEL_CALL Install(ElementRecord* root, uintptr_t) {
    Host().Root = root;
    return 1;
}
int32_t PANEL_CALL Done(ElementRecord*) {
    return 1;
}
int32_t PANEL_CALL Update(ElementRecord* root) {
    int visited = 0;
    UpdateTree(root, visited);
    return 1;
}
int32_t PANEL_CALL Generate(ElementRecord*, uint32_t) {
    return 1;
}
int32_t PANEL_CALL Kill(ElementRecord*) {
    Host().Root = nullptr;
    return 1;
}
int32_t PANEL_CALL InstallAreas(MouseArea*, GaugeHeader*, const void*) {
    return 1;
}
int32_t PANEL_CALL RegisterAreas(MouseArea* areas, GaugeHeader*) {
    Host().Areas = areas;
    return 1;
}
int32_t PANEL_CALL UnregisterAreas(MouseArea*, GaugeHeader*) {
    Host().Areas = nullptr;
    return 1;
}
int32_t PANEL_CALL RefreshVariable(HostVariable* variable) {
    Refresh(*variable);
    return 1;
}

HostFunctionTable MakeTable() {
    HostFunctionTable table{};
    table.QueryElementList = Query;
    table.InstallElementList = Install;
    table.InitializeElementList = Done;
    table.UpdateElementList = Update;
    table.GenerateElementList = Generate;
    table.DrawElementList = Done;
    table.KillElementList = Kill;
    table.InstallMouseAreas = InstallAreas;
    table.RegisterMouseAreas = RegisterAreas;
    table.UnregisterMouseAreas = UnregisterAreas;
    table.InitializeHostVariable = RefreshVariable;
    table.LookUpHostVariable = RefreshVariable;
    return table;
}

int AreaCount() {
    int count = 0;
    while (Host().Areas != nullptr && Host().Areas[count].Type != MouseAreaEnd)
        ++count;
    return count;
}

// The first child area under the point takes the click, as the host gives it.
void ClickAt(double x, double y) {
    for (int i = 0; i < AreaCount(); ++i) {
        const MouseArea& area = Host().Areas[i];
        if (area.Type != MouseAreaChild || x < area.X || y < area.Y || x >= area.X + area.Width ||
            y >= area.Y + area.Height)
            continue;
        if (area.Handler != nullptr)
            Check(area.Handler(0, ClickEvent) == 0, "a mouse handler returned nonzero");
        return;
    }
}

void ClickArea(FuzzedDataProvider& input) {
    const int count = AreaCount();
    if (count == 0)
        return;
    const MouseArea& area = Host().Areas[input.ConsumeIntegralInRange(0, count - 1)];
    ClickAt(area.X + area.Width / 2.0, area.Y + area.Height / 2.0);
}

// Anywhere on the unit and a little beyond; the parent area spans the whole picture.
void ClickPixel(FuzzedDataProvider& input) {
    const MouseArea& whole = Host().Areas[0];
    ClickAt(input.ConsumeIntegralInRange(-4, whole.Width + 4) + 0.5,
            input.ConsumeIntegralInRange(-4, whole.Height + 4) + 0.5);
}

void RunTicks(FuzzedDataProvider& input) {
    const int ticks = input.ConsumeIntegralInRange(1, MaxTicksInARow);
    for (int i = 0; i < ticks; ++i) {
        VeldraUpdate();
        VeldraGenerate(0);
        VeldraDraw();
        Host().Tick += 1;
    }
}

void WriteIntoRecords(FuzzedDataProvider& input) {
    const int writes = input.ConsumeIntegralInRange(1, 8);
    for (int i = 0; i < writes; ++i) {
        if (input.ConsumeBool())
            reinterpret_cast<uint8_t*>(
                SharedIns)[input.ConsumeIntegralInRange<size_t>(0, sizeof(InsState) - 1)] =
                input.ConsumeIntegral<uint8_t>();
        else
            reinterpret_cast<uint8_t*>(
                SharedTransfer)[input.ConsumeIntegralInRange<size_t>(0, sizeof(InsTransfer) - 1)] =
                input.ConsumeIntegral<uint8_t>();
    }
}

// Any bit pattern, so NaNs, infinities and huge values come as often as ordinary ones.
double HostileDouble(FuzzedDataProvider& input) {
    if (input.ConsumeBool())
        return input.ConsumeFloatingPointInRange(-720.0, 720.0);
    const uint64_t bits = input.ConsumeIntegral<uint64_t>();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void SetHostVariable(FuzzedDataProvider& input) {
    const int slot = input.ConsumeIntegralInRange(0, int(HostVariableCount));
    const int32_t id = slot == HostVariableCount ? sim::TickCounter : HostVariableBindOrder[slot];
    Host().Values[id] = HostileDouble(input);
}

// A process of its own: a working folder with the click sound, and block names of its own.
class FuzzProcess {
  public:
    FuzzProcess()
        : InsName(UniqueBlockName("fuzz-ins")), TransferName(UniqueBlockName("fuzz-xfer")) {
        std::error_code error;
        Folder = std::filesystem::temp_directory_path(error) / InsName;
        std::filesystem::create_directories(Folder / "Sound", error);
        WriteClickFile((Folder / "Sound" / "TORV_Click1.wav").string().c_str());
        SetAudioDevice(&FakeAudioDevice);
        SetMessageSink(&MessageRecorder);
        Table = MakeTable();
        ImportTable.Table = &Table;
    }
    ~FuzzProcess() {
        RemoveSharedBlock(InsName.c_str());
        RemoveSharedBlock(TransferName.c_str());
        std::error_code error;
        std::filesystem::remove_all(Folder, error);
        std::fprintf(stderr, "veldra_unit_fuzz: %lld click and tick rounds\n", Host().Rounds);
    }

    // A fresh load of the module forgets the names: they are given again before every install.
    void NameBlocks() const { UseSharedBlockNames(InsName.c_str(), TransferName.c_str()); }

    // The unit loads its click from a path relative to the working folder: ours, while it does.
    // libFuzzer's own paths may be relative too, so the folder changes back at once.
    void InitializeInFolder() {
        std::error_code error;
        const std::filesystem::path before = std::filesystem::current_path(error);
        std::filesystem::current_path(Folder, error);
        VeldraInitialize();
        std::filesystem::current_path(before, error);
    }

  private:
    std::string InsName;
    std::string TransferName;
    std::filesystem::path Folder;
    HostFunctionTable Table{};
};

// Every input starts from a freshly loaded module.
void StartUnit() {
    Host(); // made first, so that it outlives the process record that reports from it
    static FuzzProcess process;
    ResetVeldraModule();
    process.NameBlocks();
    ResetFakeAudio();
    RecordedMessages().clear();
    Host().Values.clear();
    Host().Tick = 0;
    VeldraQuery();
    VeldraInstall(0);
    process.InitializeInFolder();
    Check(Host().Areas != nullptr && AreaCount() > 0, "no mouse areas registered");
}

void StopUnit() {
    VeldraKill();
    Check(LiveInstanceCount() == 0, "an instance outlived its kill");
}

template <typename Record> void FillRecord(FuzzedDataProvider& input, Record* record) {
    auto* bytes = reinterpret_cast<uint8_t*>(record);
    std::memset(bytes, 0, sizeof(Record));
    input.ConsumeData(bytes, sizeof(Record));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    StartUnit();
    FillRecord(input, SharedIns);
    FillRecord(input, SharedTransfer);
    for (int action = 0; action < MaxActions && input.remaining_bytes() > 0; ++action) {
        switch (input.ConsumeIntegralInRange(0, 4)) {
        case 0:
            ClickArea(input);
            ++Host().Rounds;
            break;
        case 1:
            ClickPixel(input);
            ++Host().Rounds;
            break;
        case 2:
            RunTicks(input);
            ++Host().Rounds;
            break;
        case 3:
            WriteIntoRecords(input);
            break;
        default:
            SetHostVariable(input);
            break;
        }
    }
    StopUnit();
    return 0;
}
