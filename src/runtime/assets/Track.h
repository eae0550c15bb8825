#pragma once

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace fizzwick {

enum class Ease { InOut, In, Out, Linear, Back, Windup, Bounce, Elastic, Step };

std::optional<Ease> easeNamed(std::string_view name);
/// How far along a change is when the share `t` of its time has passed; some eases leave 0..1 on the way.
double eased(Ease ease, double t);

/// When and how a property travels to a key's value. It switches at once if `from` equals `to`.
struct Travel {
    int from = 1;
    int to = 1;
    Ease ease = Ease::InOut;
};

/// One property of one child, over the frames of its parent.
template <class T>
struct Track {
    struct Key {
        Travel travel;
        T value;
    };
    struct Blend {
        const T& from;
        const T& to;
        double share;
    };

    T start{};
    std::vector<Key> keys;  ///< In order of arrival.

    bool animated() const { return !keys.empty(); }

    Blend blendAt(int frame) const {
        const auto next =
            std::ranges::upper_bound(keys, frame, {}, [](const Key& key) { return key.travel.to; });
        const T& reached = next == keys.begin() ? start : std::prev(next)->value;
        if (next == keys.end() || frame <= next->travel.from) return {reached, reached, 0};
        const auto [from, to, ease] = next->travel;
        return {reached, next->value, eased(ease, static_cast<double>(frame - from) / (to - from))};
    }

    const T& reachedAt(int frame) const { return blendAt(frame).from; }

    T at(int frame) const {
        const Blend blend = blendAt(frame);
        return blend.from + (blend.to - blend.from) * blend.share;
    }
};

}  // namespace fizzwick
