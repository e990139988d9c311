#pragma once
// What a scene load should leave alive: the scene file's own objects, and each object kept from
// an earlier scene that the file does not also hold (a scene's own copy of a keeper removes
// itself as it is created).

#include <cstddef>

namespace engine {
class Engine;
}

namespace testsupport {

std::size_t ownObjectCount(const engine::Engine& engine);

}  // namespace testsupport
