#pragma once

#include "platform/lockstep/frame/systems/SimSystem.h"

namespace zovu::simulation {

using WeaponBeeSystem = lockstep::IdleSystem;
using ChangeEquippedWeaponSystem = lockstep::IdleSystem;
using WeaponUsageSystem = lockstep::IdleSystem;
using WeaponMeleeSystem = lockstep::IdleSystem;
using WeaponPullRopeSystem = lockstep::IdleSystem;
using WeaponAccumulateChargeSystem = lockstep::IdleSystem;
using MeleeAttackSystem = lockstep::IdleSystem;
using PullRopeSystem = lockstep::IdleSystem;
using WeaponCooldownSystem = lockstep::IdleSystem;
using WeaponClosestToPlayerSystem = lockstep::IdleSystem;
using WeaponDeployableSystem = lockstep::IdleSystem;
using WeaponMantrapSystem = lockstep::IdleSystem;
using WeaponAreaOfEffectSystem = lockstep::IdleSystem;
using WeaponHeadOfMedusaSystem = lockstep::IdleSystem;
using WeaponBoostSystem = lockstep::IdleSystem;
using InvisibilitySystem = lockstep::IdleSystem;
using GravityBoostSystem = lockstep::IdleSystem;
using RunBoostSystem = lockstep::IdleSystem;
using StunByForceSystem = lockstep::IdleSystem;
using StunSystem = lockstep::IdleSystem;
using HealthSystem = lockstep::IdleSystem;
using RagdollSystem = lockstep::IdleSystem;
using ForceApplicationSystem = lockstep::IdleSystem;
using ImpulseApplicationSystem = lockstep::IdleSystem;
using TutorialSystem = lockstep::IdleSystem;
using CollectibleSpawnSystem = lockstep::IdleSystem;
using CollectibleSystem = lockstep::IdleSystem;

}  // namespace zovu::simulation
