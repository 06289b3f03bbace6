# Concatenates the files PARTS (a ;-list) into OUT.
file(WRITE ${OUT}.part "")
foreach(p ${PARTS})
  file(READ ${p} text)
  file(APPEND ${OUT}.part "${text}")
endforeach()
file(RENAME ${OUT}.part ${OUT})
