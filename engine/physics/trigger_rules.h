#pragma once
/// Which overlapping collider pairs report trigger entries (the rules in collider2d.h).

namespace engine {

class Collider2D;

/// True when an overlap of `a` and `b` is a trigger contact.
bool ReportsTriggerContact(const Collider2D& a, const Collider2D& b);

}  // namespace engine
