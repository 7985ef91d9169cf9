# The site address is the program's one setting: the About window shows it as its link and
# hands the same text to the desktop shell's open operation. That operation runs programs and
# opens local files as readily as web pages, so only an absolute http:// or https:// address
# with a host name is accepted, and only characters that a URL may carry unescaped: no spaces,
# control characters, quotes or backslashes (the text also becomes a C++ string literal).
function(sumora_check_site_address address)
    set(url_chars "A-Za-z0-9._~:/?#[@!$&'()*+,;=%-")
    set(host "[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?")
    set(problem "")
    if(NOT address MATCHES "^[]${url_chars}]*$")
        set(problem "it contains a character that a URL cannot carry unescaped "
                    "(a space, a control character, a quote, a backslash or a non-ASCII letter)")
    elseif(NOT address MATCHES "^https?://")
        set(problem "it does not start with http:// or https://")
    elseif(NOT address MATCHES "^https?://${host}(:[0-9]+)?([/?#].*)?$")
        set(problem "it has no host name (letters, digits, dots and hyphens, "
                    "optionally followed by :port) right after the scheme")
    endif()
    if(problem)
        string(JOIN "" problem ${problem})
        message(FATAL_ERROR
            "SUMORA_SITE_ADDRESS is \"${address}\", but ${problem}. It must be an absolute "
            "http:// or https:// address with a host, such as https://www.example.com/ - the "
            "desktop shell would otherwise open a local file or run a program.")
    endif()
endfunction()
