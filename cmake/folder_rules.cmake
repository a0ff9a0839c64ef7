# The folders inside the list's layer are ordered too: the audio readers sit
# below the list, and the play lists and the state file beside each other,
# each including nothing of the other. The build runs this script before it
# compiles the list (cmake -DSOURCE=<source tree> -P folder_rules.cmake); an
# include that breaks a rule stops the build with a message naming the file,
# the include and the rule.

set(broken "")

# folder_rule(FOLDER BARRED ALLOWED RULE): no file under FOLDER includes a path
# that matches BARRED, unless it matches ALLOWED (empty: none does), nor a path
# that climbs out of its folder with "..".
function(folder_rule folder barred allowed rule)
    file(GLOB_RECURSE files RELATIVE ${SOURCE} ${SOURCE}/${folder}/*.h ${SOURCE}/${folder}/*.cpp)
    foreach(file ${files})
        file(READ ${SOURCE}/${file} text)
        string(REGEX MATCHALL "#[ \t]*include[ \t]*[\"<][^\">]+" includes "${text}")
        foreach(include ${includes})
            string(REGEX REPLACE "^#[ \t]*include[ \t]*[\"<]" "" path "${include}")
            if((path MATCHES "${barred}" AND NOT (allowed AND path MATCHES "${allowed}")) OR path MATCHES "\\.\\./")
                string(APPEND broken "  ${file} includes ${path}: ${rule}\n")
            endif()
        endforeach()
    endforeach()
    set(broken "${broken}" PARENT_SCOPE)
endfunction()

folder_rule(tracklist/audio "^tracklist/" "^tracklist/audio/"
    "the audio readers include only platform/ and tracklist/audio/, nothing of the list, its play lists or its state file")
folder_rule(tracklist/playlist "^tracklist/statefile/" ""
    "the play lists include nothing of the state file; what both need lies in the list's top level")
folder_rule(tracklist/statefile "^tracklist/playlist/" ""
    "the state file includes nothing of the play lists; what both need lies in the list's top level")

if(broken)
    message(FATAL_ERROR "An include points up or across the list's folders:\n${broken}"
        "Move what the file needs down to a folder it may include.")
endif()
