# Written by gaugepics: the pictures as <resource number> <file> pairs for
# add_gauge_module's BITMAPS argument.
set(SKYTAPE_BITMAPS
    4096 ${CMAKE_CURRENT_LIST_DIR}/4096_window.bmp
    8192 ${CMAKE_CURRENT_LIST_DIR}/8192_scale.bmp
    8195 ${CMAKE_CURRENT_LIST_DIR}/8195_mask.bmp
)
