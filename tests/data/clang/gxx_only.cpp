// Code g++ takes (with a warning) and clang refuses: the check of the fuzz
// sources must fail on it.
float NarrowedInBraces(double d) {
    float f{d * 2};  // narrowing a non-constant: g++ warns, clang stops
    return f;
}
