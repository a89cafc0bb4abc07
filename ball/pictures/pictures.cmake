# Written by gaugepics: the pictures as <resource number> <file> pairs for
# add_gauge_module's BITMAPS argument.
set(BALL_BITMAPS
    4096 ${CMAKE_CURRENT_LIST_DIR}/4096_field.bmp
    4352 ${CMAKE_CURRENT_LIST_DIR}/4352_ball.bmp
)
