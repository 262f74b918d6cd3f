#pragma once

namespace dusk {

// A second-order filter (RBJ cookbook forms), direct form I.
class Biquad {
public:
    static Biquad lowPass(float sampleRate, float frequency, float q = 0.7071f);
    static Biquad highPass(float sampleRate, float frequency, float q = 0.7071f);
    // Unity gain at the centre frequency.
    static Biquad bandPass(float sampleRate, float frequency, float q);

    float process(float x) {
        const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

    // Changes the tuning of a running filter without clearing its state,
    // for sweeps.
    void retune(const Biquad& other);

private:
    Biquad(float b0, float b1, float b2, float a0, float a1, float a2);

    float b0_, b1_, b2_, a1_, a2_;
    float x1_ = 0.0f, x2_ = 0.0f, y1_ = 0.0f, y2_ = 0.0f;
};

} // namespace dusk
