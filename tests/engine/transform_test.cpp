// Scene objects: exact names, world and local placement, parenting that keeps the world placement
// (also under a turned and scaled parent) and children that move with their parent.

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "engine/step_abort.hpp"
#include "engine_fixture.hpp"

namespace enginetest {
namespace {

using engine::GameObject;
using engine::Vec3;

// An absolute bound, meant for the small coordinates used here. Floats from 128 to 256 lie about
// 1.5e-5 apart, so for an angle in that range it accepts nothing but the exact value.
constexpr float kTolerance = 1e-5f;

void expectNear(Vec3 actual, Vec3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, kTolerance) << what;
}

// Compares the four linear elements and the translation. The index in a failure counts a, b, c, d,
// tx, ty, tz from 0, so element 4 is a difference in tx.
void expectSamePlacement(const engine::Affine& a, const engine::Affine& b, const char* what) {
    const float pa[] = {a.a, a.b, a.c, a.d, a.tx, a.ty, a.tz}, pb[] = {b.a, b.b, b.c, b.d, b.tx, b.ty, b.tz};
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(pa[i], pb[i], kTolerance) << what << ", element " << i;
}

// The defaults change nothing, so `{}` in a table leaves an object unmoved, unturned and at scale
// 1, and `{{2, 1, 0}}` only moves it.
struct Placement {
    Vec3 position;
    float angle = 0;
    Vec3 scale{1, 1, 1};
};

// Writes local values, which for an object without a parent are its world values too.
void place(GameObject& object, const Placement& p) {
    object.setLocalPosition(p.position);
    object.setLocalRotation({0, 0, p.angle});
    object.setLocalScale(p.scale);
}

struct ParentCase {
    const char* what;
    Placement grandparent, parent, child;  // each local to the one before; the child starts as a root
};

class TransformTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        boot();
    }
};

// setParent has to rewrite the child's local values so that they give the old world placement
// under the new parent. With the parent at (2, 1) turned by 90 and the child at (3, 1) turned by
// 10, the offset (1, 0) turned back is local (0, -1), and the local angle is -80. The turned
// parents are scaled alike in x and y: an uneven scale above a turned child would call for a
// shear, which a position, an angle and a scale cannot hold.
TEST_F(TransformTest, ParentingKeepsTheWorldPlacement) {
    const ParentCase cases[] = {
        {"moved parent", {}, {{2, 1, 0}}, {{3, -1, 0}, 20}},
        {"turned parent", {}, {{2, 1, 0}, 90}, {{3, 1, 0.5f}, 10}},
        {"turned and scaled parent", {}, {{-1, 2, 0}, 30, {2, 2, 1}}, {{1, 1, 0}, -45, {0.5f, 1.5f, 1}}},
        {"unevenly scaled parent", {}, {{}, 0, {2, 0.5f, 1}}, {{1, 1, 0}, 0, {1, 1, 1}}},
        {"parent at another depth", {}, {{0, 0, 2}}, {{1, 0, -1}}},
        {"turned grandparent", {{1, 1, 0}, -90, {3, 3, 1}}, {{1, 0, 0}, 45}, {{-2, 4, 0}, 60, {2, 2, 1}}},
    };
    for (const ParentCase& c : cases) {
        // The cases share one scene without a new boot, so the names carry the case to keep its
        // objects apart.
        GameObject& grandparent = engine_->createObject(std::string(c.what) + " grandparent");
        GameObject& parent = engine_->createObject(std::string(c.what) + " parent", &grandparent);
        GameObject& child = engine_->createObject(std::string(c.what) + " child");
        place(grandparent, c.grandparent);
        place(parent, c.parent);
        place(child, c.child);
        // Taken by value while the child is still a root, so the later changes of parent cannot
        // alter what they are compared with.
        const engine::Affine before = child.worldMatrix();
        const Vec3 rotation = child.rotation(), scale = child.lossyScale();

        child.setParent(&parent);
        ASSERT_EQ(child.parent(), &parent);
        expectSamePlacement(child.worldMatrix(), before, c.what);
        expectNear(child.position(), c.child.position, c.what);
        expectNear(child.rotation(), rotation, c.what);
        expectNear(child.lossyScale(), scale, c.what);

        // Taking the parent away must turn the local values back into world ones, which is why the
        // local position is compared with the case's starting position.
        child.setParent(nullptr);
        expectSamePlacement(child.worldMatrix(), before, c.what);
        expectNear(child.localPosition(), c.child.position, c.what);
    }
}

struct FollowCase {
    const char* what;
    std::function<void(GameObject&)> changeParent;
    Vec3 child, grandchild;  // world positions after the change
    float childAngle;
};

// A point below the parent is scaled, turned and then moved by it. In "turned and scaled" the
// child's (1, 0) becomes (2, 0), then (0, 2), then (2, 3); the grandchild is at (1, 1) as seen
// from the parent, which becomes (2, 2), then (-2, 2), then (0, 3).
TEST_F(TransformTest, AChildMovesWithItsParent) {
    // "parent" at (2, 1), "child" at local (1, 0), "grandchild" at local (0, 1) under "child".
    const FollowCase cases[] = {
        {"moved",
         [](GameObject& p) {
             p.setPosition({5, 5, 0});
         },
         {6, 5, 0},
         {6, 6, 0},
         0},
        {"turned",
         [](GameObject& p) {
             p.setLocalRotation({0, 0, 90});
         },
         {2, 2, 0},
         {1, 2, 0},
         90},
        {"scaled",
         [](GameObject& p) {
             p.setLocalScale({2, 2, 1});
         },
         {4, 1, 0},
         {4, 3, 0},
         0},
        {"turned and scaled",
         [](GameObject& p) {
             p.setLocalRotation({0, 0, 90});
             p.setLocalScale({2, 2, 1});
         },
         {2, 3, 0},
         {0, 3, 0},
         90},
    };
    for (const FollowCase& c : cases) {
        boot();
        // Besides confirming the start, this reads the child's world position before the parent
        // changes, so a kept value that is not renewed would show in the next check.
        expectNear(object("child").position(), {3, 1, 0}, c.what);
        c.changeParent(object("parent"));
        expectNear(object("child").position(), c.child, c.what);
        expectNear(object("grandchild").position(), c.grandchild, c.what);
        EXPECT_NEAR(object("child").rotation().z, c.childAngle, kTolerance) << c.what;
    }
}

TEST_F(TransformTest, AChildMadeAChildAtRunTimeFollowsFromThenOn) {
    GameObject& box = object("box");
    box.setPosition({4, 1, 0});
    // The box keeps its world place at (4, 1), which is (2, 0) from the parent; half a turn makes
    // that (-2, 0), so it ends at (0, 1).
    box.setParent(&object("parent"));
    object("parent").setLocalRotation({0, 0, 180});
    expectNear(box.position(), {0, 1, 0}, "half a turn about (2, 1)");
    EXPECT_NEAR(box.rotation().z, 180, kTolerance);
}

TEST_F(TransformTest, OnlyTheZAngleComposesDownTheTree) {
    object("parent").setLocalRotation({10, 20, 30});
    object("child").setLocalRotation({1, 2, 3});
    // x and y are the child's own values, untouched by the parent's 10 and 20; z is 30 + 3.
    expectNear(object("child").rotation(), {1, 2, 33}, "rotation");
    // Setting a world rotation takes the parent's angle off z alone: 40 - 30 is stored as 10,
    // while 5 and 6 are stored as given.
    object("child").setRotation({5, 6, 40});
    expectNear(object("child").localRotation(), {5, 6, 10}, "local rotation");
}

TEST_F(TransformTest, ObjectsAreFoundByTheirExactName) {
    EXPECT_EQ(&object("box"), engine_->tryFind("box"));
    // Near misses of "box": another case, a trailing blank and a shortened name. tryFind answers
    // them with null, while find throws a StepAbort that quotes the name asked for.
    for (const char* name : {"Box", "box ", "bo", ""}) {
        EXPECT_EQ(engine_->tryFind(name), nullptr) << '"' << name << '"';
        try {
            engine_->find(name);
            ADD_FAILURE() << "found '" << name << "'";
        } catch (const engine::StepAbort& e) {
            EXPECT_EQ(std::string(e.what()), "no object named '" + std::string(name) + "'");
        }
    }
}

// World placements are kept between reads; every way an object above moves must show below it.
TEST_F(TransformTest, AKeptWorldPlacementFollowsEveryMoveAbove) {
    const std::pair<const char*, std::function<void(GameObject & top, GameObject & middle)>> moves[] = {
        {"top moved",
         [](GameObject& top, GameObject&) {
             top.setPosition({-3, 2, 1});
         }},
        {"top turned", [](GameObject& top, GameObject&) { top.rotateZ(30); }},
        {"top scaled in the world",
         [](GameObject& top, GameObject&) {
             top.setLossyScale({2, 0.5f, 1});
         }},
        {"middle turned in the world",
         [](GameObject&, GameObject& middle) {
             middle.setRotation({0, 0, -45});
         }},
        {"middle moved locally",
         [](GameObject&, GameObject& middle) {
             middle.setLocalPosition({1, -1, 0});
         }},
        {"middle taken out", [](GameObject&, GameObject& middle) { middle.setParent(nullptr); }},
    };
    for (const auto& [what, move] : moves) {
        // Each case adds another tree with the same names to the one scene, so the objects are
        // reached through these references and not looked up by name.
        GameObject& top = engine_->createObject("top");
        GameObject& middle = engine_->createObject("middle", &top);
        GameObject& bottom = engine_->createObject("bottom", &middle);
        place(top, {{2, 1, 0}, 20, {1.5f, 1.5f, 1}});
        place(middle, {{1, 0, 0}, 10, {1, 2, 1}});
        place(bottom, {{0, 1, 0.5f}, -5, {0.5f, 1, 1}});
        for (GameObject* o : {&top, &middle, &bottom}) o->worldMatrix();  // kept from here on
        move(top, middle);

        // The same tree built afresh has never had a placement kept.
        GameObject& freshTop = engine_->createObject("freshTop");
        // One of the moves takes the middle out of the tree; the copy must then have a root in its
        // place, or the same local values would give another world placement.
        GameObject& freshMiddle = engine_->createObject("freshMiddle", middle.parent() ? &freshTop : nullptr);
        GameObject& freshBottom = engine_->createObject("freshBottom", &freshMiddle);
        const std::pair<GameObject*, GameObject*> twins[] = {
            {&top, &freshTop}, {&middle, &freshMiddle}, {&bottom, &freshBottom}};
        // Local values are copied after the move, and for the whole fresh tree before a world
        // value of it is read. Reading in this loop would make the copy keep placements too, and
        // it would no longer be an independent measure.
        for (const auto& [kept, fresh] : twins) {
            fresh->setLocalPosition(kept->localPosition());
            fresh->setLocalRotation(kept->localRotation());
            fresh->setLocalScale(kept->localScale());
        }
        for (const auto& [kept, fresh] : twins) {
            // Equal local values put through the same arithmetic should agree exactly, so these
            // three comparisons allow no tolerance.
            EXPECT_EQ(kept->position(), fresh->position()) << what << ": " << kept->name();
            EXPECT_EQ(kept->rotation(), fresh->rotation()) << what << ": " << kept->name();
            EXPECT_EQ(kept->lossyScale(), fresh->lossyScale()) << what << ": " << kept->name();
            expectSamePlacement(kept->worldMatrix(), fresh->worldMatrix(), what);
        }
    }
}

// Draw order: sprite order, then depth in the world (nearer the camera later), then creation.
TEST_F(TransformTest, SortingForDrawingFollowsOrderThenWorldDepthThenCreation) {
    // The sprite is assigned before its order is written, since the order is reached through it.
    // The result points to const because that is what the list for sorting holds.
    auto make = [this](const char* name, int order, float z, GameObject* parent = nullptr) -> const GameObject* {
        GameObject& o = engine_->createObject(name, parent);
        o.sprite = engine::Sprite{};
        o.sprite->order = order;
        o.setLocalPosition({0, 0, z});
        return &o;
    };
    const GameObject* front = make("front", 2, 0);
    const GameObject* far = make("far", 1, 5);
    const GameObject* holder = make("holder", 1, 2);
    // Looked up by name because `holder` points to const, while a parent has to be changeable. Its
    // depth is 2 and the child's local depth -3, hence -1.
    const GameObject* nearChild = make("nearChild", 1, -3, engine_->tryFind("holder"));  // world depth -1
    const GameObject* twin = make("twin", 1, 2);                                         // same depth, made later
    // Twin stands before holder here, so a sort that merely kept the order of equal entries would
    // leave them the wrong way round.
    std::vector<const GameObject*> objects = {front, twin, nearChild, far, holder};
    engine_->sortForDrawing(objects);
    std::vector<std::string> names;
    for (const GameObject* o : objects) names.push_back(o->name());
    // Front comes last through its order of 2, although nearChild at -1 is nearer than front at 0;
    // among those of order 1 the depths run 5, 2, 2, -1.
    EXPECT_EQ(names, (std::vector<std::string>{"far", "holder", "twin", "nearChild", "front"}));
    // Holds the list against the engine's own pairwise rule: no object may draw before the one
    // ahead of it, so the sort and drawsBefore cannot drift apart.
    EXPECT_TRUE(std::is_sorted(objects.begin(), objects.end(), [](const GameObject* a, const GameObject* b) {
        return engine::Engine::drawsBefore(*a, *b);
    }));
}

}  // namespace
}  // namespace enginetest
