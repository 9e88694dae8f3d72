/*
 * An empty class that includes nothing, so field/field.h can include it without a cycle.
 */
#pragma once
class Menu {};
