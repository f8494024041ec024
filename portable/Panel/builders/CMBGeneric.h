#pragma once

#include "Vostrane/Core/images/TBitmapID.h"
#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Modules/CBuildModule.h"
#include "portable/Panel/builders/CControlDataList.h"
#include "portable/Panel/builders/CCustomObjectDataList.h"
#include "portable/Panel/builders/CHoleDataList.h"
#include "portable/Panel/builders/CLedDataList.h"
#include "portable/Panel/builders/CPartSelectorDataList.h"

#include <memory>
#include <string>

namespace NSVostrane
{
class CMemoryMedia;
}
class CFileObject;

// The builder of a module type whose panel comes from its layout description
// (the "PANL" resource of its layout id in the application's resource file).
// It reads the layout once, when it is made, into its data lists; every panel
// of the type is a CModuleGeneric built from those lists, whose items use the
// lists' bitmaps without owning them: the builder outlives every panel it
// made. Made by the catalogue when it starts and kept until it ends; main
// thread only.
class CMBGeneric : public CBuildModule
{
public:
    // Reads the layout and fills the lists. A missing layout resource throws
    // the resource file's not-found exception; nothing of the layout is kept.
    // The record must outlive the builder.
    CMBGeneric(short layoutId, NSVostrane::TBitmapID toolbarBitmap, SModuleInfo const& info);
    ~CMBGeneric() override;

    std::unique_ptr<CModule> BuildModule() const override;
    std::unique_ptr<CPanel> BuildPanel() const override;

    // Read from the module block of the layout (the same values the type
    // description carries once the builder is made): "Name" and "Tooltip" as
    // quoted texts, default "Module"; "Height" in units of 15 pixels,
    // default 2, its low 8 bits. Nothing after Dispose.
    std::string GetName() const;
    std::string GetHintText() const;
    NSVostrane::u8 GetHeight() const;

    // The number of "Led" and "MiniVU" blocks, and one more than the highest
    // "GroupId" among them (0 when none).
    NSVostrane::s16 GetLayoutLedCount() const { return fLedCount; }
    NSVostrane::s16 GetLedGroupCount() const { return fLedGroupCount; }
    short GetLayoutId() const { return fLayoutId; }

    // Frees the layout text; the lists read from it stay.
    void Dispose();

    CControlDataList const& GetControls() const { return fControls; }
    CHoleDataList const& GetInputs() const { return fInputs; }
    CHoleDataList const& GetOutputs() const { return fOutputs; }
    CPartSelectorDataList const& GetPartSelectors() const { return fPartSelectors; }
    CLedDataList const& GetLeds() const { return fLeds; }
    CCustomObjectDataList const& GetCustoms() const { return fCustoms; }

private:
    void Init(short layoutId, NSVostrane::TBitmapID toolbarBitmap, SModuleInfo const& info);
    void CountLeds();
    // Gives every parameter that has a control block but no text function of
    // its record the single text function of the block's "InfoFunc"; a text
    // function the record names is never replaced.
    void ConnectTextToParams();

    short fLayoutId = 0;
    std::unique_ptr<NSVostrane::CMemoryMedia> fLayoutMedia;
    std::unique_ptr<CFileObject> fLayout;
    NSVostrane::s16 fLedCount = 0;
    NSVostrane::s16 fLedGroupCount = 0;
    CControlDataList fControls;
    CHoleDataList fInputs;
    CHoleDataList fOutputs;
    CPartSelectorDataList fPartSelectors;
    CLedDataList fLeds;
    CCustomObjectDataList fCustoms;
};
