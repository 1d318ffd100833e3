# Run as a script: writes a C++ source that holds INPUT's bytes as the character array
# SYMBOL, with its length in SYMBOL + "Length".
file(READ ${INPUT} bytes HEX)
string(LENGTH "${bytes}" digits)
math(EXPR length "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," characters "${bytes}")
file(WRITE ${OUTPUT} "extern const char ${SYMBOL}[] = {${characters}'\\0'};\n"
                     "extern const unsigned long ${SYMBOL}Length = ${length};\n")
