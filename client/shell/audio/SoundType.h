/*
 * Lists the sounds that callers can ask for, with None for silence. Boost.Describe also exposes
 * the enumerators' names to code, so renaming one changes that text.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace zovu::client {

BOOST_DEFINE_ENUM_CLASS(SoundType, None, Jump, Landing, Fall, Checkpointing, Victory, ClickButton, BlockButton,
                        Notification, OpenWindow, CloseWindow, StartGame, MenuMusic, GameMusic, Pop, Footstep,
                        CashSoundEffect, DangerAlarmSoundEffect, BaseLockSoundEffect, BaseAlreadyLockedSoundEffect,
                        PullRopeUse, InvisibleCapeUse, BeeWeaponAttack, BeesSwarm, MantrapTriggered, HeadOfMedusaUse)

}  // namespace zovu::client
