#pragma once

// The graphs the benchmark draws, registered by the files of their families
// (<Family>GraphsBench.cpp), each in one state; and the desk they are drawn
// on. Registering a graph also registers its own benchmark,
// "GraphDraw/<name>": one Draw of the graph into the window.
//
// A family file defines one CGraphBenches::CAdd per class:
//     const CGraphBenches::CAdd kLowPass("NormalFilter/lowpass",
//         CGraphBenches::Make<CPnlNormalFilterGraph>(), CGraphBenches::Params({64, 100, 0, 0, 1,
//         1}));

#include "Vostrane/Core/views/CSolidColorGroupView.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "portable/Panel/CPanel.h"
#include "portable/Panel/customs/CDependencyItem.h"
#include "portable/Panel/customs/CPnlCustom.h"
#include "tests/support/CHeadlessEditorRig.h"
#include "tests/support/CTestModuleBuilder.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace NSGraphBench
{

class CGraphBenches
{
public:
    // Makes a graph at (x, y) on the panel, without its dependencies.
    using TMake = std::function<std::unique_ptr<CPnlCustom>(CPanel* panel, int x, int y)>;

    // One dependency and the value the panel answers for it.
    struct SDependency
    {
        CDependencyItem fItem;
        NSVostrane::u8 fValue;
    };

    struct SGraph
    {
        std::string fName;
        TMake fMake;
        std::vector<SDependency> fDependencies;
    };

    class CAdd
    {
    public:
        CAdd(std::string const& name, TMake make, std::vector<SDependency> dependencies);
    };

    // The maker of TGraph(panel, x, y, args...).
    template <class TGraph, class... TArgs> static TMake Make(TArgs... args)
    {
        return [=](CPanel* panel, int x, int y)
        { return std::unique_ptr<CPnlCustom>(std::make_unique<TGraph>(panel, x, y, args...)); };
    }
    // Dependency i on parameter i with the value values[i].
    static std::vector<SDependency> Params(std::vector<NSVostrane::u8> const& values);

    // Every registered graph, in the order of registration.
    static std::vector<SGraph> const& All();

private:
    static std::vector<SGraph>& Registry();
};

// The editor running headless with the graphs' scratch bitmap, one window
// with a recording panel of 400 x 200 pixels at its origin.
class CGraphDesk
{
public:
    CGraphDesk();
    ~CGraphDesk();
    CGraphDesk(CGraphDesk const&) = delete;
    CGraphDesk& operator=(CGraphDesk const&) = delete;

    // The graph made at (x, y) on the panel with its dependencies, each
    // answered with its value while the graph's first update reads it.
    std::unique_ptr<CPnlCustom> Place(CGraphBenches::SGraph const& graph, int x, int y);

private:
    NSTestSupport::CHeadlessEditorRig fRig;
    NSVostrane::CABCWindow* fWindow = nullptr;
    std::unique_ptr<NSVostrane::CSolidColorGroupView> fBackdrop;
    NSTestSupport::CTestModuleBuilder fBuilder;
    std::unique_ptr<CPanel> fPanel;
};

} // namespace NSGraphBench
