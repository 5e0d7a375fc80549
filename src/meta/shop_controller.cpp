#include "meta/shop_controller.hpp"

#include "base/text.hpp"
#include "engine/text.hpp"
#include "gameplay/shortcuts.hpp"

namespace dizava {

void ShopController::UpdateShopWithCurrentCredit() {
    UpdateShopWithGivenCredit(Progress().credit());
}

void ShopController::UpdateShopWithGivenCredit(int credit) {
    ShopCreditText->text = "<sprite index=5> " + FormatN0(credit);
}

void ShopController::SaveCredit(int coinCount) {
    Progress().setCredit(Progress().credit() + coinCount);
}

}  // namespace dizava
