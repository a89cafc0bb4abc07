# alsa_file_sink(<configuration file> <output file>)
#
# Writes an ALSA configuration whose default device writes raw samples to <output file>: a test
# that points ALSA_CONFIG_PATH at it (wine's DirectSound plays through ALSA) needs no sound card
# and can read what was played.
function(alsa_file_sink configuration output)
    file(CONFIGURE OUTPUT ${configuration} CONTENT
         "pcm.veldra_null { type null }\npcm.!default {\n    type file\n    slave.pcm \"veldra_null\"\n    file \"${output}\"\n    format \"raw\"\n}\n")
endfunction()
