#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "quarnstage/Drop.h"
#include "runtime/display/Clip.h"

namespace fizzwick {

/// The way from five ingredients to a tray of cookies: bowl, board, fireplace and table. Hot sauce may go in
/// at the bowl, on the board or on the tray.
class Baking final {
public:
    /// Offers an item to the panel and says whether it was taken.
    using Give = std::function<bool(std::string_view item)>;

    Baking(Clip& stage, Give give);

    /// Hands the dough and the cookies to `listen`, each with what a tap on it does.
    void forEachProduct(const std::function<void(Clip& product, std::function<void()> take)>& listen);
    /// Answers true if the item went into the cooking.
    bool accept(const Drop& drop);

private:
    enum class CookStat { Bowl, Spled, Oven, Baked, End };

    bool addToBowl(const Drop& drop);
    bool addHotSauce(const Drop& drop);
    bool putBack(const Drop& drop);
    void mix();
    void checkKiji();
    void setKiji(bool spicy);
    void bake();
    void setCookie();
    /// The item that the batch is by now. Sauce counts from the moment it is dropped.
    std::string_view cookieKind() const;
    /// Shows the cookies that are this item, and no others.
    void layOut(std::string_view item);
    void start(std::string_view clip) const { stage_.child(clip).gotoAndPlay(2); }

    Clip& stage_;
    Give give_;
    Clip& bowl_mc = stage_.child("bowl_mc");
    Clip& kiji_mc = stage_.child("kiji_mc");
    Clip& kiji_mc2 = stage_.child("kiji_mc2");
    Clip& table_mc2 = stage_.child("table_mc2");

    CookStat cookStat = CookStat::Bowl;
    std::set<std::string> inBowl_;
    bool tabascoUseFlg = false;
    bool chocopenUseFlg = false;
    bool namaCookiesGetFlg = false;
};

}  // namespace fizzwick
