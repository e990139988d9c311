/*
 * Checks how the choice between the software and the accelerated renderer follows from what was
 * asked and from a probe of the machine. The probes are filled in by hand, so the cases do not
 * depend on the GPU at hand. A choice is judged by its kind, by a fragment of its reason and by
 * its label.
 */
#include "frontend/renderer_choice.hpp"

#include <gtest/gtest.h>

namespace frontend {
namespace {

TEST(RendererChoice, MesasCpuRasterisersAreKnownByTheirGlRendererName) {
    for (const char* name : {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Mesa X11 swrast", "Software Rasterizer"})
        EXPECT_TRUE(isSoftwareRasteriser(name)) << name;
    // The AMD name holds "LLVM" too, so that word alone cannot mark a CPU rasteriser. The empty
    // name, as in the Direct3D probe below, counts as not software.
    for (const char* name : {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "NVIDIA GeForce GTX 1060/PCIe/SSE2",
                             "AMD Radeon RX 580 (polaris10, LLVM 15.0.6, DRM 3.49)", ""})
        EXPECT_FALSE(isSoftwareRasteriser(name)) << name;
}

TEST(RendererChoice, TheSoftwareRendererWhereTheAcceleratedOneWouldRasteriseOnTheCpu) {
    const AcceleratedProbe llvmpipe{true, true, "opengl", "llvmpipe (LLVM 15.0.6, 256 bits)"};
    const AcceleratedProbe gpu{true, true, "opengl", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)"};
    const AcceleratedProbe direct3d{true, true, "direct3d11", ""};
    const AcceleratedProbe none{true, false, "", ""};
    const AcceleratedProbe noGpuDevice{false, false, "", ""};
    struct Case {
        const char* asked;
        AcceleratedProbe probe;
        RendererKind kind;
        const char* reason;  // a part of it
    };
    // An empty ask leaves the choice to the probe. "accelerated" overrules the llvmpipe verdict,
    // but still falls back to software when the probe found no renderer.
    const Case cases[] = {
        {"", llvmpipe, RendererKind::Software, "llvmpipe"},
        {"", gpu, RendererKind::Accelerated, "Intel"},
        {"", direct3d, RendererKind::Accelerated, "found"},
        {"", none, RendererKind::Software, "no accelerated renderer"},
        {"", noGpuDevice, RendererKind::Software, "no GPU device"},
        {"software", gpu, RendererKind::Software, "asked for"},
        {"accelerated", llvmpipe, RendererKind::Accelerated, "llvmpipe"},  // insisted on, as for measuring
        {"accelerated", none, RendererKind::Software, "no accelerated renderer"},
    };
    for (const Case& c : cases) {
        const RendererChoice choice = chooseRenderer(c.asked, c.probe);
        const std::string where = std::string("asked '") + c.asked + "', GL renderer '" + c.probe.glRenderer + "'";
        EXPECT_EQ(choice.kind, c.kind) << where;
        EXPECT_NE(choice.reason.find(c.reason), std::string::npos) << where << ": " << choice.reason;
        // The label must carry the note exactly when the kind is Software: one that had it in
        // every case would fail here.
        const bool software = c.kind == RendererKind::Software;
        EXPECT_EQ(choice.label.find("framebuffer acceleration off") != std::string::npos, software) << where;
    }
}

}  // namespace
}  // namespace frontend
