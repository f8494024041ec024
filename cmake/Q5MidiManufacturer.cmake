# The MIDI manufacturer id the synth port's system-exclusive messages carry
# (their byte 1). Include this file after the q5_editor library is defined.
#
# Q5_MIDI_MANUFACTURER_ID: one byte from 0x01 to 0x7F, hexadecimal (0x7D) or
# decimal. The default 0x7D is the id reserved for non-commercial use; a real
# instrument answers only messages that carry its maker's id. 0x00 opens a
# three-byte id and 0x80 or more is no data byte: both stop the configuration.
# It reaches the code as portable/Port/MidiManufacturerId.h in the generated
# folder.
set(Q5_MIDI_MANUFACTURER_ID 0x7D CACHE STRING
    "MIDI manufacturer id of the instrument's system-exclusive messages (0x01 to 0x7F)")
if(NOT Q5_MIDI_MANUFACTURER_ID MATCHES "^(0[xX][0-9A-Fa-f]+|[0-9]+)$")
  message(FATAL_ERROR "Q5_MIDI_MANUFACTURER_ID must be a number such as 0x7D")
endif()
math(EXPR q5_midi_id_value "${Q5_MIDI_MANUFACTURER_ID}")
if(q5_midi_id_value LESS 1 OR q5_midi_id_value GREATER 127)
  message(FATAL_ERROR
    "Q5_MIDI_MANUFACTURER_ID ${Q5_MIDI_MANUFACTURER_ID} is not a one-byte MIDI manufacturer id (0x01 to 0x7F)")
endif()
math(EXPR q5_midi_id "${q5_midi_id_value}" OUTPUT_FORMAT HEXADECIMAL)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/portable/Port/MidiManufacturerId.h CONTENT
"#pragma once
// Made by cmake/Q5MidiManufacturer.cmake from the build setting
// Q5_MIDI_MANUFACTURER_ID.
#include <cstdint>
inline constexpr std::uint8_t kQ5MidiManufacturerId = @q5_midi_id@;
" @ONLY)
