/*
 * Tells three formats of ad apart by a scoped enum.
 */
#pragma once

namespace dizava {

enum class AdFormat { Banner, Interstitial, Rewarded };

}  // namespace dizava
