#pragma once
class Field {};
