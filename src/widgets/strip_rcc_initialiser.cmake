# Keeps the tables of an rcc output (data, names, tree) and drops everything
# from the first namespace block on: the generated qInitResources functions
# and, above all, the initializer object that would register the bundle on its
# own. Fails loudly if rcc ever changes its layout.
file(READ ${IN} text)
foreach(table qt_resource_data qt_resource_name qt_resource_struct)
    string(FIND "${text}" "static const unsigned char ${table}[]" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "rcc output ${IN} lacks the table ${table}")
    endif()
endforeach()
string(FIND "${text}" "#ifdef QT_NAMESPACE" cut)
string(FIND "${text}" "struct initializer" init)
if(cut EQUAL -1 OR init EQUAL -1 OR init LESS cut)
    message(FATAL_ERROR "unexpected rcc output layout in ${IN}")
endif()
string(SUBSTRING "${text}" 0 ${cut} tables)
file(WRITE ${OUT} "${tables}")
