import QtQuick
import Zovu.Ads
import Zovu.Ui

// Offers something for a rewarded ad. It is grey while there is no ad to show.
Button {
    enabled: ad.IsReady || ad.IsWaived
    color: Theme.yellow
    icon: ad.IsWaived ? "" : "ad"

    RewardedAdStatus { id: ad }
}
