#include "frontend/svg_raster.hpp"

#include <memory>

#include <cairo.h>
#include <librsvg/rsvg.h>

namespace frontend {
namespace {

struct HandleDeleter {
    void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
using Handle = std::unique_ptr<RsvgHandle, HandleDeleter>;

struct Opened {
    Handle handle;
    std::string error;
};

std::string takeMessage(GError* error, const char* fallback) {
    std::string text = error && error->message ? error->message : fallback;
    if (error) g_error_free(error);
    return text;
}

Opened open(const std::string& path) {
    GError* error = nullptr;
    Handle handle{rsvg_handle_new_from_file(path.c_str(), &error)};
    if (!handle) return {nullptr, takeMessage(error, "cannot read the file")};
    return {std::move(handle), {}};
}

// Its width/height in pixels where it states them, else its viewBox.
std::optional<engine::Vec2> naturalSize(RsvgHandle* handle) {
    double w = 0, h = 0;
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) && w > 0 && h > 0)
        return engine::Vec2{static_cast<float>(w), static_cast<float>(h)};
    gboolean hasWidth = false, hasHeight = false, hasViewBox = false;
    RsvgLength width, height;
    RsvgRectangle viewBox;
    rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &width, &hasHeight, &height, &hasViewBox, &viewBox);
    if (hasViewBox && viewBox.width > 0 && viewBox.height > 0)
        return engine::Vec2{static_cast<float>(viewBox.width), static_cast<float>(viewBox.height)};
    return std::nullopt;
}

}  // namespace

Raster rasteriseSvg(const std::string& path, int width, int height) {
    if (width <= 0 || height <= 0) return {std::nullopt, "empty size"};
    Opened svg = open(path);
    if (!svg.handle) return {std::nullopt, svg.error};

    // cairo draws straight into the image's own (cleared) pixels: no second full-size buffer
    // to copy from, which for a background is megabytes more at the moment it is made.
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
    if (stride != width * 4) return {std::nullopt, "no raster of that width"};
    Image image{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(image.pixels.data()), CAIRO_FORMAT_ARGB32, width, height, stride);
    cairo_t* cr = cairo_create(surface);
    // The art fills the sprite's rectangle: a document with a size of its own is stretched to
    // it rather than fitted with margins.
    RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (const auto own = naturalSize(svg.handle.get())) {
        cairo_scale(cr, static_cast<double>(width) / own->x, static_cast<double>(height) / own->y);
        viewport.width = own->x;
        viewport.height = own->y;
    }
    GError* error = nullptr;
    const bool drawn = rsvg_handle_render_document(svg.handle.get(), cr, &viewport, &error);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);

    Raster result;
    if (!drawn) {
        result.error = takeMessage(error, "cannot draw the document");
    } else {
        unpremultiply(image.pixels);
        result.image = std::move(image);
    }
    return result;
}

std::optional<engine::Vec2> svgSize(const std::string& path) {
    Opened svg = open(path);
    if (!svg.handle) return std::nullopt;
    return naturalSize(svg.handle.get());
}

}  // namespace frontend
