# Concatenates the files PARTS (a ;-list) into OUT.
file(WRITE ${OUT}.part "")
foreach(p ${PARTS})
  file(READ ${p} text)
  # A part without a line end at its end must not run into the next one.
  file(APPEND ${OUT}.part "${text}\n")
endforeach()
file(RENAME ${OUT}.part ${OUT})
