#pragma once

#include "Vostrane/Core/draw/CRGBColor.h"
#include "Vostrane/Core/views/CGroupView.h"
#include "gui/CHintInterface.h"
#include "messages/NSFile_V7/EContext.h"

#include <string>

class CPanel;
class CPatch;
class CPatchData;

// The canvas of one area of a patch: the view on which the module panels of
// that area lie (and, later, the cables between them). It lists its panels
// under their module ids and holds them as subviews without owning them
// (modules own their panels); each panel it adds knows the canvas and its
// hint interface until the canvas lets it go. Declared here are the
// operations the panels and the patch-settings views use. Main thread only.
class CPatchBackground : public NSVostrane::CGroupView, public CHintInterface
{
public:
    // patch: not owned; none for the patch settings floater's background.
    // The two bitmap ids name the corner and tile pictures (0: none); the
    // colour is not used.
    CPatchBackground(CPatch* patch, NSFile_V7::EContext context, int cornerBitmap, int tileBitmap,
                     NSVostrane::CGroupView* parent, NSVostrane::CRGBColor colour);
    ~CPatchBackground() override;

    // The patch whose area this is, or none.
    virtual CPatch* GetPatch() const;
    // The content of this area in the patch.
    virtual CPatchData* GetModuleList() const;
    NSFile_V7::EContext GetContext() const;

    // Adds the panel as a subview under the module id.
    void AddPanel(unsigned char module, CPanel* panel);
    // Adds a module's panel under its module id; the panel's canvas becomes
    // this canvas and its hint sink this canvas's hint interface.
    void PrfAddModule(CPanel* panel);

    // ---- Hints
    void InsertStaticParamHint(unsigned char module, unsigned char parameter) override;
    void InsertDelayedParamHint(unsigned char module, unsigned char parameter) override;
    void InsertStaticHint(std::string const& text, short x, short y,
                          NSFile_V7::CParamSpec const& spec) override;
    void InsertTimeoutHint(std::string const& text, short x, short y,
                           NSFile_V7::CParamSpec const& spec) override;
    void ConvertToTimeoutParamHint(unsigned char module, unsigned char parameter) override;
    void RemoveParamHint(unsigned char module, unsigned char parameter) override;
};
