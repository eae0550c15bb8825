#pragma once

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "runtime/assets/PuppetDef.h"
#include "runtime/display/Clip.h"

namespace fizzwick {

/// A cast member on stage. Its parent's timeline directs pose, face and props; cycles and blinks run on its
/// own clock, which stands still while it is stopped like any clip.
class Puppet final : public Clip {
public:
    explicit Puppet(std::shared_ptr<const Acting> acting);

    /// Takes up what the acting says for that frame of the parent.
    void act(int frame);

private:
    template <class Base>
    class Jointed;
    class Part;
    class Held;

    /// A bone as it stands at the moment.
    struct Joint {
        Bend bend;
        WornLook look;
        std::optional<Matrix> matrix;
    };
    struct Running {
        const Cycle* cycle = nullptr;
        double time = 0;
        double shownTime = 0;
    };
    /// All that decides how the bones stand. An idler's cycle moves on one tick in a few, and on the others
    /// there is nothing to arrange.
    struct Moment {
        int frame = 0;
        bool blinking = false;
        const Cycle* cycle = nullptr;
        double shownTime = 0;
        const Cycle* fadingCycle = nullptr;
        double fadingTime = 0;
        int fadeTicksLeft = 0;

        friend bool operator==(const Moment&, const Moment&) = default;
    };

    void step() override;
    bool isBlinking() const;
    Moment moment() const;
    void arrange();
    void applyOverlays(std::vector<Joint>& joints) const;
    const Matrix& matrixOf(std::vector<Joint>& joints, int bone) const;
    Held* hold(int bone, const Prop& prop);

    std::shared_ptr<const Acting> acting_;  ///< It holds the definition.
    const PuppetDef& def_;
    // Shared with the puppet's children, so that a part taken off by someone else is never left dangling.
    std::vector<std::shared_ptr<Part>> parts_;  ///< By bone.
    std::map<int, std::shared_ptr<Held>> held_;
    std::optional<int> frame_;
    int ticks_;
    Running running_;
    Running fading_;  ///< The cycle before, which gives way over a few ticks.
    int fadeTicksLeft_ = 0;
    std::optional<Moment> arranged_;  ///< The last that the bones were arranged for.
    // Kept from one arrangement to the next for their memory alone.
    std::vector<Joint> joints_;
    std::vector<std::pair<double, DisplayObject*>> stack_;
};

}  // namespace fizzwick
