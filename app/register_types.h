#pragma once
/// Fills the type registry with every module's component types.
void RegisterAllTypes();
