/*
 * Constructs every device part on the same gameSystem and gives the record writer its write
 * function.
 */
#include "device/device.h"

#include "core/game_system.h"

Device::Device(gameSystem& game)
    : KeyWord(game),
      TouchInput(game),
      OnScreenButtons(game),
      PadInput(game),
      ExtControllers(game),
      TiltSensor(game),
      SoundDriver(game),
      GameSave(game),
      Adverts(game),
      Achievements(game),
      binding(game.platform),
      g(game),
      record_writer_([](const std::string& path, const std::string& tmp, const std::string& dir,
                        std::span<const int8_t> bytes, int& why) {
        return RecordWriter::write_file(path.c_str(), tmp.c_str(), dir.c_str(), bytes, kRecordAttempts, why);
      }) {}

// Runs before any member or base is destroyed, so finished writes can still be acted on.
Device::~Device() { settle_records(); }
