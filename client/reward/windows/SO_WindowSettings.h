/*
 * Tunes the opening and closing animations of the reward windows as plain data: a start and an end
 * set, each with a scale, durations and eases for the window and for the background's fade. The
 * members' initial values are the defaults, and the record macro below names the fields that are
 * read as data, so a new field has to be added there too.
 */
#pragma once

#include <QVector3D>

#include "client/shell/assets/SingletonDataAsset.h"
#include "platform/engine/async/Ease.h"
#include "platform/engine/storage/Record.h"

namespace zovu::client::reward::windows {

/// How every reward window pops in and out; content/resources/SO_WindowSettings.json. Durations are in seconds.
struct SO_WindowSettings : SingletonDataAsset<SO_WindowSettings> {
    QVector3D windowStartScale{0.8f, 0.8f, 1};
    float windowStartScaleDuration = 0.5f;
    // OutBack runs past its target before settling, so a window growing from 0.8 swells slightly
    // beyond its final size.
    engine::Ease windowStartScaleEase = engine::Ease::OutBack;
    float windowStartAlphaFadeDuration = 0.5f;
    engine::Ease windowStartAlphaFadeEase = engine::Ease::InSine;
    float backgroundStartAlphaFadeDuration = 0.4f;
    engine::Ease backgroundStartAlphaFadeEase = engine::Ease::InSine;
    QVector3D windowEndScale{0.8f, 0.8f, 1};
    float windowEndScaleDuration = 0.5f;
    engine::Ease windowEndScaleEase = engine::Ease::OutBack;
    float windowEndAlphaFadeDuration = 0.5f;
    engine::Ease windowEndAlphaFadeEase = engine::Ease::InSine;
    float backgroundEndAlphaFadeDuration = 0.4f;
    engine::Ease backgroundEndAlphaFadeEase = engine::Ease::InSine;

    ZOVU_RECORD(SO_WindowSettings, windowStartScale, windowStartScaleDuration, windowStartScaleEase,
                windowStartAlphaFadeDuration, windowStartAlphaFadeEase, backgroundStartAlphaFadeDuration,
                backgroundStartAlphaFadeEase, windowEndScale, windowEndScaleDuration, windowEndScaleEase,
                windowEndAlphaFadeDuration, windowEndAlphaFadeEase, backgroundEndAlphaFadeDuration,
                backgroundEndAlphaFadeEase)
};

}  // namespace zovu::client::reward::windows
