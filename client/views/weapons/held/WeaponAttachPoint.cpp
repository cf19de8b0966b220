/*
 * Finds the object that holds a character's weapon by trying a list of names over the whole tree
 * below the character. Preference goes by name before depth: a deeply nested match for an early
 * name beats a direct child that matches a later one.
 */
#include "client/views/weapons/held/WeaponAttachPoint.h"

#include "client/session/character/PlayerCharacterView.h"
#include "platform/engine/core/Log.h"

namespace zovu::client {

using namespace engine;

namespace {

/// The best first.
constexpr const char* kPointNames[] = {
    "WeaponAttachPoint", "WeaponPoint", "RightHandWeapon", "HandR", "RightHand", "Hand_R", "weapon_attach",
    "WeaponSocket",      "Hand"};

// Goes depth first: a child, then everything below it, then its next sibling. The parent itself is
// not tested, and case counts.
SceneObject* FindByPartOfName(const SceneObject& parent, QLatin1String part) {
    for (SceneObject* child : parent.Children()) {
        if (child->Name().contains(part)) return child;
        if (SceneObject* found = FindByPartOfName(*child, part)) return found;
    }
    return nullptr;
}

}  // namespace

SceneObject* FindWeaponAttachPoint(SceneObject& character) {
    // A joint has no object until one is asked for.
    if (const auto* body = character.Get<PlayerCharacterView>()) body->RightHand();

    // Part of a name is enough, so "Hand" would also match "LeftHand". Such broad names must stay
    // behind the exact ones.
    for (const char* name : kPointNames) {
        if (SceneObject* point = FindByPartOfName(character, QLatin1String(name))) {
            Log::Debug("Found weapon attach point: {}", name);
            return point;
        }
    }
    Log::Warning("Weapon attach point not found. Please assign it manually in WeaponVisualController.");
    return nullptr;
}

}  // namespace zovu::client
