# render_reports past a case whose design is refused and a case that cannot
# be read: both are named (the refused one with its cause), the case after
# them is printed all the same, and only the unreadable case makes the exit
# status 1. Run as: cmake -DTOOL=<render_reports> -DOUT=<scratch folder> -P this file.
function(expect_in text what)
  string(FIND "${text}" "${what}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "expected \"${what}\" in:\n${text}")
  endif()
endfunction()

function(render expected_status)
  file(REMOVE_RECURSE "${OUT}")
  # The tool's temporary folder (Qt keeps its runtime folder there) goes with
  # its output.
  file(MAKE_DIRECTORY "${OUT}/tmp")
  set(ENV{TMPDIR} "${OUT}/tmp")
  execute_process(COMMAND "${TOOL}" --longest "${OUT}" ${ARGN}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  file(GLOB pdfs RELATIVE "${OUT}" "${OUT}/*.pdf")
  list(SORT pdfs)
  file(REMOVE_RECURSE "${OUT}")
  if(NOT status EQUAL expected_status)
    message(FATAL_ERROR "exit status ${status}, expected ${expected_status}\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
  set(pdfs "${pdfs}" PARENT_SCOPE)
endfunction()

set(printed TWO_STAGE_HS_longest_drawings.pdf TWO_STAGE_HS_longest_pfd.pdf
            TWO_STAGE_HS_longest_request.pdf TWO_STAGE_HS_longest_sheet.pdf)

# A liquid ring pump alone cannot take 990,000 lb/h of water: refused, exit 0.
render(0 ONE_STAGE_LRVP.JET TWO_STAGE_HS.JET)
expect_in("${out}" "ONE_STAGE_LRVP.JET: not printed, its design stopped: Error encountered in liquid ring vacuum pump design.")
expect_in("${out}" "1 of 2 cases not printed, their design refused: ONE_STAGE_LRVP.JET")
if(NOT pdfs STREQUAL printed)
  message(FATAL_ERROR "printed ${pdfs}, expected ${printed}")
endif()

# A case that cannot be read: named with the reader's message, exit 1.
render(1 NO_SUCH.JET ONE_STAGE_LRVP.JET TWO_STAGE_HS.JET)
expect_in("${err}" "NO_SUCH.JET: cannot be read\n  ReadFile Routine Error: 53 File not found")
expect_in("${err}" "1 of 3 cases failed: NO_SUCH.JET")
expect_in("${out}" "ONE_STAGE_LRVP.JET: not printed, its design stopped:")
if(NOT pdfs STREQUAL printed)
  message(FATAL_ERROR "printed ${pdfs}, expected ${printed}")
endif()
