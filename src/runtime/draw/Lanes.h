#pragma once

// Inner loops of the drawing code are built twice on x86-64, and the wider version runs where the processor
// has it. A function so marked must take no vectors, since its two versions would not agree on how. The
// thread sanitizer gets one version: the choice between them is made before it starts, and crashes it.
#if defined(__x86_64__) && !defined(__SANITIZE_THREAD__)
#define FOR_EACH_PROCESSOR __attribute__((target_clones("avx2", "default")))
#else
#define FOR_EACH_PROCESSOR
#endif
