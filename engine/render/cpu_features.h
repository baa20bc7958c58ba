#pragma once
/// SDL works out the processor's features the first time anything asks (a surface's
/// allocation, a blit's choice of blender), and fills its answer in bit by bit, without a lock.
/// A thread that asks while another is filling it in takes a half-made answer: a blit mapped then
/// keeps SDL's plain blender, which rounds a shade apart from its MMX one, and a picture or a
/// line of text comes out different depending on what ran beside it.

namespace engine {

/// Has SDL settle its answer on the calling thread, once per process. Call it before starting
/// a thread that may touch SDL surfaces: the thread then sees the whole answer.
void SettleSdlCpuFeatures();

}  // namespace engine
