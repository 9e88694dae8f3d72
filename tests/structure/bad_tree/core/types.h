/*
 * An empty core type with no includes, which field/field_state.h takes from the floor below.
 */
#pragma once
struct Small {};
