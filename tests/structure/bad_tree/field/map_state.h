/*
 * An empty state type that field/field_state.h includes from its own folder.
 */
#pragma once
struct MapLib {};
