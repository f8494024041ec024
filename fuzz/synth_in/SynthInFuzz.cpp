// Messages of the instrument reaching the editor's real synth object: the
// simulated instrument, in step with the editor, its four slots holding
// patches of modules, cables, morphs and assignments made by the editor's
// own model, sends them framed by its own encoder over the fake USB
// transport, and the editor's port decodes and handles them as it handles
// any other. Alerts are closed as they open, so that no modal loop holds
// the process. Each input starts from a fresh synchronisation, so that an
// input always meets the same state; only the slots' documents, the same
// for every input, are read once per process.
//
// The input is a list of messages, each: a head byte (low three bits the
// slot, 4 for the synth and its performance, then the response flag), a
// session byte (0: the slot's current session, so that the message is
// taken as one of the running session; else the byte itself), the data's
// length and the data. Nothing may leave the application's idle, and the
// port stays up with its synth object, unless a handler refused a message
// with the editor's own exception family (an unregistered or malformed
// molecule, a record cut short): that ends the port, shown as bad data from
// the synth. Any other ending (an unexpected exception, a lost contact) is
// a fault.

#include "Vostrane/Core/alerts/CAlertBox.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "fuzz/FuzzSupport.h"
#include "messages/CMoleculeFactory.h"
#include "messages/stream/CRC.h"
#include "platform/window/headless/CHeadlessWindowSystem.h"
#include "portable/File/CPatchFile.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "portable/Patch/managers/CPerformanceManager.h"
#include "portable/Port/CPortManager.h"
#include "tests/sim/CAlertAnswerer.h"
#include "tests/sim/CSimEditorProtocol.h"
#include "tests/sim/CSimSynthRig.h"
#include "tests/sim/SimDocuments.h"
#include "tests/sim/SimFrames.h"
#include "tests/support/CHeadlessEditorRig.h"
#include "tests/support/CTempFolder.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr std::size_t kSlots = 4;
constexpr int kModules = 6;
constexpr std::uint8_t kMessageType = 0x01;
// Idle passes after each message: the port takes it, handles it, and
// answers what the handler asked for.
constexpr int kPassesPerMessage = 3;
// The alert of a port that a handler's refusal ended: the editor's own
// exception family, a message the instrument should not have sent.
constexpr char kBadDataAlert[] = "[STOP]Bad data from the synth";

// The editor as far as a connected synth needs it, made once: the headless
// editor with its resources, the module catalogue, the molecule factory,
// the patch manager, the slots' documents (written, and read back as the
// instrument holds them), and the answerer of alerts.
class CEditor
{
public:
    CEditor() : fRig(1024, 768)
    {
        CRC_Init();
        fModules = std::make_unique<CModuleFactory>();
        CModuleFactory::gFactory = fModules.get();
        CMoleculeFactory::gFactory = std::make_unique<CMoleculeFactory>();
        fPatches = std::make_unique<CPatchManager>();
        CPatchManager::gManager = fPatches.get();
        for (std::size_t slot = 0; slot < kSlots; ++slot)
        {
            NSSimDocuments::WritePatchDocument(Spec(slot), kModules, static_cast<int>(slot));
            fDocuments[slot] = CSimEditorProtocol::ReadSlotDocument(Spec(slot));
        }
        fAnswerer = std::make_unique<CAlertAnswerer>(
            dynamic_cast<NSPlatform::CHeadlessWindowSystem&>(*NSPlatform::CWindowSystem::Current()),
            fRig.Clock(), 0, CAlertAnswerer::EButtons::kLeftOut);
        fRig.Application().fOnIdle = [this]
        {
            fAnswerer->Pass();
            if (CPortManager::gManager != nullptr)
                CPortManager::gManager->Idle();
        };
    }
    ~CEditor()
    {
        Forget();
        CPatchManager::gManager = nullptr;
        fPatches.reset();
        CMoleculeFactory::gFactory.reset();
        CModuleFactory::gFactory = nullptr;
        fModules.reset();
    }
    CEditor(const CEditor&) = delete;
    CEditor& operator=(const CEditor&) = delete;

    NSVostrane::CFileSpec Spec(std::size_t slot) const
    {
        const NSPlatform::SFileSpec spec =
            NSPlatform::FileSpecFromPath(fFolder.File("slot" + std::to_string(slot) + ".vxp"));
        return NSVostrane::CFileSpec(&spec);
    }
    // The instrument's slots get the documents, as LoadSlotDocument gives
    // them from the files.
    void LoadSlots(CSimEditorProtocol& protocol) const
    {
        for (std::size_t slot = 0; slot < kSlots; ++slot)
            protocol.SetSlotDocument(slot, fDocuments[slot], "Slot " + std::to_string(slot));
    }
    NSPlatform::CHeadlessClock& Clock() { return fRig.Clock(); }
    // The alerts shown since the last Forget, as "[STOP]" or "[?]" and the
    // message.
    const std::vector<std::string>& Alerts() const { return fAnswerer->Shown(); }
    void Idle() { fRig.Application().Idle(); }
    // Every patch and performance of the last connection goes.
    void Forget()
    {
        fPatches->DeleteAll();
        CPerformanceManager::DeleteAll();
        fAnswerer->Forget();
    }

private:
    NSTestSupport::CHeadlessEditorRig fRig;
    std::unique_ptr<CModuleFactory> fModules;
    std::unique_ptr<CPatchManager> fPatches;
    std::unique_ptr<CAlertAnswerer> fAnswerer;
    CTempFolder fFolder;
    std::array<CPatchFileCurrent, kSlots> fDocuments;
};

void Pass(CSimSynthRig& rig)
{
    try
    {
        rig.Pass();
    }
    catch (...)
    {
        NSFuzz::Fail("an exception left the application's idle");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static CEditor editor;
    auto rig = std::make_unique<CSimSynthRig>(editor.Clock());
    editor.LoadSlots(rig->Protocol());
    rig->fIdle = [] { editor.Idle(); };
    rig->Plug();
    if (!rig->Synchronise())
        NSFuzz::Fail("the editor did not come in step with the instrument");

    NSFuzz::CInputReader input(data, size);
    while (!input.AtEnd())
    {
        const std::uint8_t head = input.Byte();
        const std::uint8_t slot = static_cast<std::uint8_t>(head & 0x07);
        std::uint8_t session = input.Byte();
        if (session == 0)
            session = slot < kSlots ? rig->Protocol().fSlots[slot].fSession
                                    : rig->Protocol().fPerformance.fSession;
        std::size_t taken = 0;
        const std::uint8_t* message = input.Take(input.Byte(), taken);
        const std::vector<std::uint8_t> body(message, message + taken);
        rig->Send(NSSim::MakeMessage(kMessageType, static_cast<std::uint8_t>(head & 0x0F), session,
                                     body));
        for (int pass = 0; pass < kPassesPerMessage; ++pass)
            Pass(*rig);
        if (!rig->Manager().IsPortActive(CSimSynthRig::kPort))
        {
            // A handler's refusal by the editor's own exception family ends
            // the port as bad data from the instrument; anything else is a
            // fault.
            const std::vector<std::string>& alerts = editor.Alerts();
            if (std::none_of(alerts.begin(), alerts.end(),
                             [](const std::string& alert)
                             { return alert.starts_with(kBadDataAlert); }))
            {
                for (const std::string& alert : alerts)
                    std::fprintf(stderr, "fuzz: alert %s\n", alert.c_str());
                NSFuzz::Fail("a message took the port down otherwise than as bad data");
            }
            break;
        }
    }
    rig.reset();
    editor.Forget();
    return 0;
}
