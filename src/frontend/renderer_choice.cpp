/*
 * Settles the renderer through a chain of early returns, where the first condition met supplies
 * the kind, the label and the reason. It reads only the request and the probe's findings.
 */
#include "frontend/renderer_choice.hpp"

#include <array>

namespace frontend {
namespace {

constexpr std::array<std::string_view, 4> kCpuRasterisers{"llvmpipe", "softpipe", "swrast", "Software Rasterizer"};

std::string acceleratedName(const AcceleratedProbe& probe) {
    return probe.glRenderer.empty() ? probe.driver : probe.driver + ": " + probe.glRenderer;
}

}  // namespace

// Matches part of the string, case included. An empty string matches nothing, so a driver without
// a GL string passes as accelerated.
bool isSoftwareRasteriser(std::string_view glRenderer) {
    for (std::string_view name : kCpuRasterisers)
        if (glRenderer.find(name) != std::string_view::npos) return true;
    return false;
}

RendererChoice chooseRenderer(std::string_view asked, const AcceleratedProbe& probe) {
    const std::string software = "software, framebuffer acceleration off";
    if (asked == "software") return {RendererKind::Software, software, "asked for"};
    // Applies to the automatic choice alone; when "accelerated" is asked for, `available` decides.
    if (asked.empty() && !probe.gpuDevice) return {RendererKind::Software, software, "no GPU device"};
    if (!probe.available) return {RendererKind::Software, software, "no accelerated renderer"};
    if (asked.empty() && isSoftwareRasteriser(probe.glRenderer))
        return {RendererKind::Software, software, "the accelerated one is " + acceleratedName(probe) + ", on the CPU"};
    return {RendererKind::Accelerated, "accelerated, " + probe.driver,
            probe.glRenderer.empty() ? std::string(asked.empty() ? "found" : "asked for") : probe.glRenderer};
}

}  // namespace frontend
