#pragma once

namespace fizzwick {

/// A sprite that a stage keeps in a pool of fixed size and uses again and again.
class IFBullet {
public:
    virtual ~IFBullet() = default;

    /// Takes it into use and shows it. The caller places it first.
    virtual void _set() = 0;
    /// Takes it out of use and hides it.
    virtual void _del() = 0;
    /// One step; nothing while out of use.
    virtual void play_loop() = 0;
    virtual bool _isActive() const = 0;
};

}  // namespace fizzwick
